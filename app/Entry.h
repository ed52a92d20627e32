#pragma once

#include "vcl/Vcl.h"

struct EntryOptions {
    // --defaults: every setting starts from its default; the kept ones are not read.
    bool fromDefaults = false;
};

// Runs the program on an application made with its backend; returns the exit status.
int VelunkaEntry(vcl::TApplication& application, EntryOptions options);
