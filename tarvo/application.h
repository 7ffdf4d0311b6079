// The windowed application: the main window and its three dialogs, run until the main
// window closes. WinMain reaches it only when the picking preparation left code 7.
#pragma once

void runApplication();
