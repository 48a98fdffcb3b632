// The runways' geometry, built at a region load.
void load_runways(void);
