#pragma once
// io: file formats and saving. Template files (a design in 29 records), script files (save
// names and captions for a batch), the button's image as a file, the rules and rows of a batch
// from a script, the application's folder with its subfolders and samples, and saving files so
// that a failure never leaves half a file. Nothing here drives the form: the window's routines
// that open and save files on it are in ui/file_actions.h.

#include "io/app_folder.h"
#include "io/batch.h"
#include "io/bitmap_export.h"
#include "io/file_outcome.h"
#include "io/safe_save.h"
#include "io/script_file.h"
#include "io/template_file.h"
