// Built only into the sound module (libquorvane_audio.so), which SomAdiado loads.
#include "platform/som_adiado.h"
#include "platform/sound.h"

extern "C" Som* quorvane_cria_som() { return new SomQt(); }
