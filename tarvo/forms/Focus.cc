#include "tarvo/forms/Focus.h"
