// The start-up: the records, the stars, the runways and the preferences.
const int path_max = 1024;
extern char app_path[path_max], *home_path, wrk_path[path_max];
const int star_near = 0, star_far = 1;
const int star_bright = 1, star_dim = 4, star_faint = 6;
void set_paths(const char* app, const char* wrk);
void start_sim(void);
void clear_run_state(void);   // a new flight's, as a new process has it
void clear_records(void);
void clear_stars(void);
void read_prefs(void);
void hard_prefs(void);   // the factory's settings
