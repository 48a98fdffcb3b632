// The start-up: the records, the stars, the runways and the preferences.
void start_sim(void);
void clear_stars(void);
void read_prefs(void);
void hard_prefs(void);   // the factory's settings
