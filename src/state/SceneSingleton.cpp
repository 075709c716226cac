// The singleton bases are templates; this unit keeps the state library non-empty and checks
// that the header stands on its own.
#include "state/SceneSingleton.h"

#include "state/Singleton.h"
