// The ten C entry points. Each one only forwards to the library frame; see tavro_boleto.h.
#include "tavro_boleto.h"
