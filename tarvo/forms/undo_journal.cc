#include "tarvo/forms/undo_journal.h"
