// What makes the shared library Terrawright's: the choices each program makes
// once, read by the library's start-up and picture loader.
#pragma once

const char* const program_name = "Terrawright";
const char* const prefs_file_name = "Terrawright.prf";
const int prefs_written = 1;                           // Quit saves them
const char* const picture_folder = "TerraWrt/";        // under "bitmaps/"
// The last item of the File menu, which a close request from the desktop sends too.
const int item_quit = 104;
