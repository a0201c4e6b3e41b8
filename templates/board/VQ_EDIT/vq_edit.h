/*
 * vq_edit.h - VQ_EDIT: property editors for the menu, on the graphic (VA_RIZU) or the
 * character display (VU_ZIZ, built with USE_GLCD 0)
 *
 * vq_edit_property() edits the property of the node just clicked, on the node's own line,
 * with the rotary encoder (DU_ZARAZUV2):
 *   _bool         a press toggles it, no editor opens
 *   _byte, _int   turns change the value within 0..255 or -32768..32767, in bigger steps
 *                 when the knob turns fast
 *   _ip           turns change the selected number, a press moves to the next one
 *   _rgb          the same for the red, green and blue channels
 *   _str          shows the text
 * A press on the last field confirms, a long press (back) or the menu's idle timeout
 * cancels. A confirmed value is saved to EEPROM at once, only the bytes that changed.
 * The editor takes the encoder's callbacks over while it runs and gives them back after.
 *
 * Call it from the node callback (vq_menu_exe.c) for every node with a property:
 *   case id_..._FP:  vq_edit_property( prop_id, get_actual_cursor_y() );  break;
 */

#ifndef VQ_EDIT_H_
#define VQ_EDIT_H_

#include <inttypes.h>

// steps of a fast turn: after 3 fast detents in a row, after 8
#ifndef VQ_EDIT_FAST_STEP
#define VQ_EDIT_FAST_STEP		10
#endif
#ifndef VQ_EDIT_FASTER_STEP
#define VQ_EDIT_FASTER_STEP		100
#endif

// prop_id: index in menu_property; y: the node's line as get_actual_cursor_y() gives it
void vq_edit_property( uint8_t prop_id, uint8_t y );

#endif /* VQ_EDIT_H_ */
