#pragma once

#include <QString>

class TMenuTree;

// Writes the tree back as text, one item a line in pre-order, the main menu node excluded:
// the plain listing (the canonical menu text) or, with numbered set, the listing that also
// carries each item's function number and child count.
QString BuildMenuListing(const TMenuTree& tree, bool numbered);
