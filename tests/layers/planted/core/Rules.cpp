// Ground code that includes a header of a folder no layer claims.
#include "spells/Spell.h"
