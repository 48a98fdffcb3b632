// The panel, drawn each frame.
int& efis_mode(void);   // the display's page, set by its knob
void update_panel(void);
void nav_needles(void);
