#include "tarvo/forms/OKCANCL1.h"
