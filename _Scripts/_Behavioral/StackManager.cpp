#include "_Behavioral/StackManager.h"

// The bundle's behaviour arrives with carrying and selling; the values above are all it has yet.
