// The undo journal of the picture editor: records in two binary files of the current
// directory, read back by File > Undo. (Filled in with the editor.)
#pragma once

class UndoJournal {};
