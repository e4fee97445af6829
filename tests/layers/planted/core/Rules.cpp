// Ground code that includes a header of a folder no layer claims.
#include "stray/Stray.h"
