#pragma once
// The window's file routines, which drive the form: Open and Save Template, Open Script File
// and the script lists, Save Current Button As BMP, and Batch All Buttons. They ask the user
// only through the form's Platform. The file formats they read and write are in io/files.h.

#include "ui/bitmap_save.h"
#include "ui/script_actions.h"
#include "ui/template_actions.h"
#include "ui/window_batch.h"
