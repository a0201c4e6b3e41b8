/* The simulator builds the menu engine and the user files once per firmware variant (graphic
 * or character display, with or without property defaults). Every external name that those
 * files define gets the variant's prefix, so that all variants live in one program; the
 * display, encoder and table code that every variant shares keeps its plain names.
 * SIM_VARIANT names the variant (for example oled_a1); this header comes first in every
 * translation unit of a variant. */
#ifndef ZELMORA_SIM_RENAME_H_
#define ZELMORA_SIM_RENAME_H_

#define SIM_CAT2(a, b) a##_##b
#define SIM_CAT(a, b) SIM_CAT2(a, b)
#define SIM_NAME(name) SIM_CAT(SIM_VARIANT, name)

/* engine */
#define is_menu_on SIM_NAME(is_menu_on)
#define vq_menu_inc SIM_NAME(vq_menu_inc)
#define vq_menu_dec SIM_NAME(vq_menu_dec)
#define vq_menu_click SIM_NAME(vq_menu_click)
#define vq_menu_toggle SIM_NAME(vq_menu_toggle)
#define vq_menu_hide SIM_NAME(vq_menu_hide)
#define vq_menu_back SIM_NAME(vq_menu_back)
#define register_execute_node_fun_callback SIM_NAME(register_execute_node_fun_callback)
#define register_reset_controller_pos_callback SIM_NAME(register_reset_controller_pos_callback)
#define register_timeout_counter_ptr SIM_NAME(register_timeout_counter_ptr)
#define get_first_node SIM_NAME(get_first_node)
#define get_current_node SIM_NAME(get_current_node)
#define set_current_node SIM_NAME(set_current_node)
#define get_current_node_title SIM_NAME(get_current_node_title)
#define get_node_title SIM_NAME(get_node_title)
#define get_next_node SIM_NAME(get_next_node)
#define get_prev_node SIM_NAME(get_prev_node)
#define get_node_property_idx SIM_NAME(get_node_property_idx)
#define get_actual_property_idx SIM_NAME(get_actual_property_idx)
#define get_actual_cursor_y SIM_NAME(get_actual_cursor_y)
#define get_y_pos SIM_NAME(get_y_pos) /* menu_items.h's inline function, defined by the engine */

/* display callbacks */
#define on_display_cls SIM_NAME(on_display_cls)
#define on_display_refresh SIM_NAME(on_display_refresh)
#define on_display_menu_header SIM_NAME(on_display_menu_header)
#define on_display_menu_item SIM_NAME(on_display_menu_item)
#define on_display_menu_item_property SIM_NAME(on_display_menu_item_property)
#define on_display_item_cursor SIM_NAME(on_display_item_cursor)
#define on_clear_item_cursor SIM_NAME(on_clear_item_cursor)
#define on_menu_exit SIM_NAME(on_menu_exit)

/* node callback, editors, main program */
#define execute_node SIM_NAME(execute_node)
#define update_eem_proc SIM_NAME(update_eem_proc)
#define change_byte SIM_NAME(change_byte)
#define set_ip SIM_NAME(set_ip)
#define main SIM_NAME(main)
#define my_encoder SIM_NAME(my_encoder)
#define enc_switch SIM_NAME(enc_switch)
#define enc_back SIM_NAME(enc_back)
#define menu_timeout SIM_NAME(menu_timeout)
#define vq_edit_property SIM_NAME(vq_edit_property)
#define host_name SIM_NAME(host_name)

/* property tables: their record layout depends on the variant */
#define menu_property SIM_NAME(menu_property)
#define menu_property_P SIM_NAME(menu_property_P)
#define menu_property_E SIM_NAME(menu_property_E)
#define copy_property_from_flash_to_ram_and_eeprom                                                 \
    SIM_NAME(copy_property_from_flash_to_ram_and_eeprom)
#define load_property_from_flash_if_eeprom_property_empty                                          \
    SIM_NAME(load_property_from_flash_if_eeprom_property_empty)
#define update_property_in_eeprom SIM_NAME(update_property_in_eeprom)
#define vq_eeprom_load_properties SIM_NAME(vq_eeprom_load_properties)

#endif
