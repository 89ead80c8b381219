#pragma once
// io: where the user's work is kept. Template files (a design in 29 records), script files
// (save names and captions for a batch), saving the current button as a bitmap, batch
// generation from a script, the application's folder with its subfolders and samples, and
// saving files so that a failure never leaves half a file. The operations work on the form
// and ask the user only through its Platform.

#include "io/app_folder.h"
#include "io/batch.h"
#include "io/bitmap_export.h"
#include "io/file_outcome.h"
#include "io/safe_save.h"
#include "io/script_file.h"
#include "io/template_file.h"
