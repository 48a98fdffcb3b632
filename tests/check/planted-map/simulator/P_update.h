// The panel, drawn each frame.
int& efis_mode(void);   // the display's page, set by its knob
