#pragma once

// Lets the heap of this process use the kernel's large (2 MiB) pages where the system offers
// them on request. A long menu's run allocates tens of MiB in a fraction of a second; taken in
// 4 KiB pages, each one's first touch is a page fault, and on virtual machines those faults
// were the largest single cost of `generate`. Does nothing where the C library or the system
// has no such pages; must be called before the first large allocation.
void UseLargeHeapPages();
