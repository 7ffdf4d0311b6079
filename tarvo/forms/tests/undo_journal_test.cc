#include "tarvo/forms/undo_journal.h"

#include <gtest/gtest.h>

#include "tarvo/forms/tests/editor_fixture.h"

namespace {

}  // namespace
