#include "tarvo/forms/Weight.h"
