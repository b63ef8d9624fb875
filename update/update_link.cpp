/*
 * Gives the shared installer-address string its single definition, which the header declares
 * extern.
 */
#include "update/update_link.h"

QString UpdateLink;
