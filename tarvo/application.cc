#include "tarvo/application.h"

// The window road ends after the picking preparation until the forms are built.
void runApplication() {}
