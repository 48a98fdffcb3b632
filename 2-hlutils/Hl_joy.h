// The joystick: up to two sticks read through the host, four axes, a hat and
// 16 buttons a frame, shaped for flying and the buttons turned into the
// user's assigned actions. Only the simulator reads a stick; the other
// programs keep the empty force-feedback and closing hooks.
#pragma once

const int joy_inputs = 22;              // hat forward, back, left, right; buttons 1-16; two spare
extern int n_button_pressed[joy_inputs];   // this read's input states
extern int o_button_pressed[joy_inputs];   // the read before

// set.joy_device: which of the host's sticks is read.
const int joy_none = -1;
const int joy_first = 15;               // host stick 0
const int joy_second = 16;              // host stick 1

// The actions an input is given (set.joy_button_map; the preferences keep
// the numbers), in the settings window's order. Each acts on a press, while
// held (every read) or, for the views and brakes, also on the release; any
// other code does nothing.
const int joy_action_none = 0;
const int joy_action_pitch_trim_up = 1;          // held: the key ']'
const int joy_action_pitch_trim_down = 2;        // held: '['
const int joy_action_rudder_trim_down = 3;       // held: '9'
const int joy_action_rudder_trim_up = 4;         // held: '0'
const int joy_action_aileron_trim_down = 5;      // held: '7'
const int joy_action_aileron_trim_up = 6;        // held: '8'
const int joy_action_yaw_left = 7;               // a press: the keypad's yaw left
const int joy_action_yaw_right = 8;              // a press: its yaw right
const int joy_action_view_forwards = 9;          // a press: the forward view
const int joy_action_view_down = 10;             // the view down while held, forwards on release
const int joy_action_look_left = 11;             // 90 degrees left while held, forwards on release
const int joy_action_look_right = 12;            // 90 degrees right while held, forwards on release
const int joy_action_turn_view_left = 13;        // a press: 'q', the view 45 degrees left
const int joy_action_turn_view_right = 14;       // a press: 'e', 45 degrees right
const int joy_action_flaps_up = 15;              // a press: '1', one notch
const int joy_action_flaps_down = 16;            // a press: '2', one notch
const int joy_action_vector_sweep_back = 17;     // held: the thrust vector and the commanded sweep back
const int joy_action_vector_sweep_forward = 18;  // held: both forward
const int joy_action_gear = 19;                  // a press: 'g', the gear up or down
const int joy_action_brakes = 20;                // the wheel brakes full while held, off on release
const int joy_action_speed_brakes = 21;          // a press: the speed brakes in or out
const int joy_action_autopilot_off = 22;         // a press: '!'
const int joy_action_reversers = 23;             // a press: '.', the thrust reversers in or out
const int joy_action_jettison = 24;              // a press: a click on the panel's jettison switch
const int joy_action_head_left = 25;             // held: the head turns as the arrow keys turn it,
const int joy_action_head_right = 26;            //   whose codes these are
const int joy_action_head_up = 27;
const int joy_action_head_down = 28;
const int joy_action_atc = 29;                   // a press: Return, the ATC list or its call
const int joy_action_release = 30;               // a press: space, the release or the failure set to it
const int joy_actions = 31;                      // codes 0..30

// The inputs of both reads and the last buttons, as at the start of the run.
void clear_joy_run_state(void);

// At start-up: picks the first stick that reads (set.joy_device 15 or 16, else
// -1) and tells the user when there is none.
void JOY_init(void);
// One read: pitch, roll and yaw -1..1, throttle -0.1..1 (clamped to 1). With
// apply 0 the axes come raw (scaled and clamped) and the buttons do nothing;
// otherwise they are shaped by the null zones, the curve and the response
// factors, and the buttons act.
void JOY_get(float* pitch, float* roll, float* yaw, float* throttle, int apply);
// Moves *value toward 0 by null_zone (stopping at 0); returns sign x |value|^1.5.
float JOY_curve(float* value, float null_zone);
// Force-feedback effects, and what a, b and c carry for each.
const int ff_stiffness = 4;             // the stick's centring: c its strength
const int ff_engine_shake = 5;          // a its size, b its rate (cycles a second)
const int ff_stall_shake = 6;           // a its size, b its rate
const int ff_stall_shake_off = 8;
const int ff_jolt = 11;                 // a its size, b its direction (degrees), c its length
const int ff_all_off = 12;
// Force feedback; the sticks read here have none.
void JOY_force(int effect, float a, float b, float c);
void JOY_close(void);
