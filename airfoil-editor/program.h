// What makes the shared library Foilwright's: the choices each program makes
// once, read by the library's start-up and picture loader.
#pragma once

const char* const program_name = "Foilwright";
const char* const prefs_file_name = "";                // Foilwright keeps no preferences
const int prefs_written = 0;                           // none are saved
const char* const picture_folder = "FoilWrt/";         // under "bitmaps/"
// The last item of the File menu, which a close request from the desktop sends too.
const int item_quit = 105;
