// The region loader.
const int region_full_load = 1;   // a load from nothing, not a scroll
void load_region(int how);
void clear_region_arrays(void);
