#include "tarvo/forms/Version.h"
