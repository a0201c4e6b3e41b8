/* What the generated menu_items.c defines, held in RAM and filled at run time from the
 * generator's per-item values: the node table, its first node, the level list and cursors
 * and the header text. Shared by every firmware variant. The simulator's menu_items.h
 * declares them, so the compiler holds these definitions to the generator's declarations. */
#include "vq_menu.h"

#include "VQ_MENU_LIB/menu_items.h"
#include "SimHost.h"

#include <stdlib.h>
#include <string.h>

TSimGeometry sim_geometry = { 1, 1, 1 };
const char *sim_main_menu_string = "";
uint16_t sim_layout_keys[SIM_MAX_PROPERTIES + 1];
uint16_t sim_layout_signature;

TNODE *sim_nodes_list[SIM_MAX_LEVEL_NODES + 1];
static const TNODE *first_node;
uint8_t nodes_count;
int8_t nodes_cursor;
int8_t screen_cursor;

static TNODE *nodes;
static int node_count;

/* TNODE with writable fields: the records are built once here and only read afterwards. */
typedef struct
{
    uint8_t node_id;
    const char *node_title;
    int8_t function;
    int8_t property;
    const TNODE *branch_next;
    const TNODE *branch_prev;
    const TNODE *node_next;
    const TNODE *node_prev;
} TNodeValues;

_Static_assert(sizeof(TNodeValues) == sizeof(TNODE), "TNODE layout");

const TNODE *const *sim_first_node_address(void)
{
    return &first_node;
}

const char (*sim_main_menu_text(void))[]
{
    return (const char(*)[])sim_main_menu_string;
}

void sim_nodes_free(void)
{
    free(nodes);
    nodes = NULL;
    first_node = NULL;
    node_count = 0;
    memset(sim_nodes_list, 0, sizeof sim_nodes_list);
}

int sim_nodes_build(int count)
{
    sim_nodes_free();
    nodes = (TNODE *)calloc((size_t)(count > 0 ? count : 1), sizeof(TNODE));
    if (!nodes)
        return 0;
    node_count = count;
    first_node = count > 0 ? &nodes[0] : NULL;
    return 1;
}

static const TNODE *Link(int index)
{
    return index >= 0 && index < node_count ? &nodes[index] : NULL;
}

void sim_nodes_set(int index, uint8_t nodeId, const char *title, int8_t function,
    int8_t property, int branchNext, int branchPrev, int nodeNext, int nodePrev)
{
    const TNodeValues values = { nodeId, title, function, property, Link(branchNext),
        Link(branchPrev), Link(nodeNext), Link(nodePrev) };
    memcpy(&nodes[index], &values, sizeof values);
}

void sim_oled_reset(void);
void sim_lcd_reset(void);
void sim_encoder_reset(void);

void sim_drivers_reset(void)
{
    sim_oled_reset();
    sim_lcd_reset();
    sim_encoder_reset();
    nodes_count = 0;
    nodes_cursor = 0;
    screen_cursor = 0;
    memset(sim_nodes_list, 0, sizeof sim_nodes_list);
}
