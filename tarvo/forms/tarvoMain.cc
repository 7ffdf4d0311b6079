#include "tarvo/forms/tarvoMain.h"
