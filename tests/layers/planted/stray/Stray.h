#pragma once
// A new folder that no layer claims, reaching for the main window and the wx backend.
#include "app/MainDialog.h"
#include "toolkit/wx/WxBackend.h"
