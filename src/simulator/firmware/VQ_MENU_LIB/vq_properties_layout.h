/* The simulator's vq_properties_layout.h: a project gets the keys and the signature of its
 * property table from the generator; the simulator sets them for the loaded menu. */
#ifndef VQ_MENU_LIB_VQ_PROPERTIES_LAYOUT_H_
#define VQ_MENU_LIB_VQ_PROPERTIES_LAYOUT_H_

#include "../SimHost.h"

#define VQ_LAYOUT_SIGNATURE sim_layout_signature
#define vq_layout_keys_P sim_layout_keys

#endif
