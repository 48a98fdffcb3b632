// Sound output of the simulator over the host's mixer. Only the simulator has
// sound; the other programs link Hl_sound_null.cpp in its place.
//
// Sections: slots and files, reading a WAV file, play/stop/tune, the loops
// tuned each frame, shutdown.
#include "Hl_sound.h"
#include "HL_FILE.h"
#include "HL_FUNCT.h"
#include "HL_MNW.h"
#include "records.h"
#include "host.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

// Each slot plays on the mixer voice of the same number.
static_assert(sound_slots == host_voices, "one mixer voice per sound slot");

int buffers_filled = 0;
static int device_open = 0;               // the device stands for the whole layer

// What the loops keep from frame to frame for one flight, at its start values.
struct sound_flight_state {
    float last_distance = 0;              // eye to aircraft at the last frame; the first compares with 0
};
static sound_flight_state sound_flight;

void clear_sound_flight_state(void) { sound_flight = sound_flight_state(); }

// ---- slots and files -----------------------------------------------------

static const char* const slot_file[sound_slots] = {
    "engn.WAV", "wind.WAV", "rain.WAV", "stal.WAV", "flap.WAV", "thun.WAV",
    "gear.WAV", "lrun.WAV", "loff.WAV", "lwat.WAV", "boom.WAV", "sink.WAV",
    "pull.WAV", "gwrn.WAV", "glid.WAV", "mini.WAV", "wshr.WAV", "caut.WAV",
    "50ft.WAV", "25ft.WAV", "10ft.WAV", "mdot.WAV", "mdas.WAV"};

// The engine file of the "sounds" folder for an aircraft without its own.
static const char* engine_fallback(void)
{
    int type = pln[0].entype;
    if (pln[0].is_heli) {
        if (is_piston_kind(type)) return "eng4.WAV";
        if (type == engine_turboprop) return "eng5.WAV";
        return "eng1.WAV";
    }
    if (type == engine_turboprop) return "eng2.WAV";
    if (makes_thrust(pln[0])) return "eng3.WAV";
    return "eng1.WAV";
}

// Opens a path the way the programs name files (the case of the last part
// may differ on disk); a file found leaves its name on disk in path, for the
// notices. 1 when open, 0 when there is none, -1 when it is there but is a
// folder or does not open, with inf_fault saying which.
static int open_sound(std::ifstream& in, char* path)
{
    char real[path_max];
    int got = open_found(in, path, real);
    if (got != 0) snprintf(path, path_max, "%s", real);
    return got;
}

// ---- reading a WAV file --------------------------------------------------

// Why a slot's file was refused: the first line of its notice, the file as
// found on the disk, and what is wrong with it in words, short enough for
// the notice's line to say what follows too.
const int sound_words_max = line_max / 2;
struct sound_refusal {
    char before[line_max];
    char path[path_max];
    char words[sound_words_max];
};

static int refuse(sound_refusal* why, const char* before, const char* path, const char* words)
{
    snprintf(why->before, sizeof why->before, "%s", before);
    snprintf(why->path, sizeof why->path, "%s", path);
    snprintf(why->words, sizeof why->words, "%s", words);
    return 0;
}

// A fault the file reader's words say: missing, empty, cut short, not a
// WAVE file, or values no such file holds.
static int refuse_for(sound_refusal* why, int fault, const char* before, const char* path)
{
    set_inf_fault(fault, path);
    char words[sound_words_max];
    inf_fault_words(words, sizeof words, "a WAVE sound file");
    return refuse(why, before, path, words);
}

static int read_u32(std::ifstream& in, uint32_t* v)
{
    unsigned char b[4];
    if (!in.read((char*)b, 4)) return 0;
    *v = (uint32_t)b[0] | (uint32_t)b[1] << 8 | (uint32_t)b[2] << 16 | (uint32_t)b[3] << 24;
    return 1;
}

static unsigned u16_at(const unsigned char* p) { return (unsigned)p[0] | (unsigned)p[1] << 8; }
static uint32_t u32_at(const unsigned char* p) { return (uint32_t)u16_at(p) | (uint32_t)u16_at(p + 2) << 16; }

// find_chunk's answers.
const int chunk_found = 1;
const int chunk_none = 0;         // the file ends where a chunk would begin
const int chunk_cut = -1;         // it ends inside a chunk

// Walks the chunks from here to the next one named id, skipping the others
// whole with the pad byte of an odd size: a search of the bytes would stop at
// the same four letters inside a comment. Leaves the stream at the found
// chunk's size. A last chunk without its pad byte is whole.
static int find_chunk(std::ifstream& in, const char* id)
{
    char got[4];
    uint32_t size = 0;
    for (;;) {
        in.read(got, 4);
        if (in.gcount() == 0) return chunk_none;
        if (in.gcount() != 4) return chunk_cut;
        if (memcmp(got, id, 4) == 0) return chunk_found;
        if (!read_u32(in, &size)) return chunk_cut;
        std::streamsize skip = (std::streamsize)size + (size & 1);
        in.ignore(skip);
        if (in.gcount() != skip) return in.gcount() == (std::streamsize)size ? chunk_none : chunk_cut;
    }
}

// A chunk find_chunk did not find: the file is cut short, or holds none.
static int refuse_missing_chunk(sound_refusal* why, int found, const char* before, const char* path,
                                const char* none)
{
    if (found == chunk_cut) return refuse_for(why, fault_cut, before, path);
    return refuse(why, before, path, none);
}

static const char* const depths_played = "Volanto plays 8- or 16-bit PCM sound, mono or stereo";

// Loads the slot's file into its voice: 1 when it plays, else 0 with why
// filled. The file is looked for beside the aircraft first (its path without
// ".acf", a blank, the slot's name), then in "sounds".
static int load_slot(int slot, sound_refusal* why)
{
    char path[path_max];
    std::ifstream in;
    size_t len = strnlen(pln[0].C_path, sizeof pln[0].C_path);
    int opened = 0;
    // Built whole, so that one too long to take is told when it is there.
    char own[2 * path_max];
    if (len >= 4) {
        snprintf(own, sizeof own, "%.*s %s", (int)(len - 4), pln[0].C_path, slot_file[slot]);
        snprintf(path, sizeof path, "%.*s", path_max - 1, own);
        if (too_long_there(own)) opened = -1;
        else if (strlen(own) <= (size_t)path_longest) opened = open_sound(in, path);
    }
    // The aircraft's own file that is there but does not open is told, not
    // passed over for the shared one.
    if (!opened) {
        const char* name = slot == snd_engine ? engine_fallback() : slot_file[slot];
        int fits = snprintf(path, sizeof path, "%ssounds/%s", app_path, name) < (int)sizeof path;
        opened = fits ? open_sound(in, path) : 0;
        if (!opened) return refuse_for(why, fault_missing, "Cannot open sound file!", path);
    }
    if (opened < 0) {
        char words[sound_words_max];
        inf_fault_words(words, sizeof words, nullptr);
        return refuse(why, "Cannot open sound file!", path, words);
    }

    // A RIFF form of kind WAVE, its chunks from byte 12 on; the form's own
    // size is not needed, the chunks are walked to the file's end.
    char form[4];
    in.read(form, 4);
    if (in.gcount() == 0) return refuse_for(why, fault_empty, "This is not a RIFF file.", path);
    if (in.gcount() != 4 && memcmp(form, "RIFF", (size_t)in.gcount()) == 0)
        return refuse_for(why, fault_header_cut, "This is not a RIFF file.", path);
    if (in.gcount() != 4 || memcmp(form, "RIFF", 4) != 0)
        return refuse_for(why, fault_foreign, "This is not a RIFF file.", path);
    in.ignore(4);
    in.read(form, 4);
    if (in.gcount() != 4) return refuse_for(why, fault_header_cut, "This is not a WAVE file.", path);
    if (memcmp(form, "WAVE", 4) != 0) return refuse_for(why, fault_foreign, "This is not a WAVE file.", path);
    int found = find_chunk(in, "fmt ");
    if (found != chunk_found)
        return refuse_missing_chunk(why, found, "WAVE file has no fmt chunk.", path,
                                    "It holds no format chunk, which says how its sound is stored.");

    // The format record: its size comes from the file, so take at most the
    // extensible record's 40 bytes, skip the rest, and refuse one too short
    // to hold channels, rate and block alignment.
    const char* bad_format = "Failed to read format chunk opening sound.";
    uint32_t fmt_size = 0;
    if (!read_u32(in, &fmt_size)) return refuse_for(why, fault_cut, "Failed to read format size.", path);
    if (fmt_size < 16) return refuse_for(why, fault_values, bad_format, path);
    unsigned char record[40] = {0};
    uint32_t take = fmt_size < sizeof record ? fmt_size : (uint32_t)sizeof record;
    if (!in.read((char*)record, take)) return refuse_for(why, fault_cut, bad_format, path);
    if (fmt_size > take) {
        in.ignore((std::streamsize)(fmt_size - take));
        if (in.gcount() != (std::streamsize)(fmt_size - take)) return refuse_for(why, fault_cut, bad_format, path);
    }
    if (fmt_size & 1) in.ignore(1);
    host_wave_format fmt;
    fmt.tag = (int)u16_at(record);
    fmt.channels = (int)u16_at(record + 2);
    uint32_t rate = u32_at(record + 4);
    fmt.rate = rate > 0x7fffffffu ? 0 : (int)rate;
    fmt.block_align = (int)u16_at(record + 12);
    fmt.bits = (int)u16_at(record + 14);
    // The extensible record names its kind of samples by a sub-format, whose
    // first two bytes are the plain record's tag of that kind: PCM under it
    // reads as plain PCM (tools write stereo files this way).
    static const unsigned char sub_format_rest[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                      0x00, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71};
    if (fmt.tag == 0xfffe && take < 40) return refuse_for(why, fault_values, bad_format, path);
    if (fmt.tag == 0xfffe && memcmp(record + 26, sub_format_rest, 14) == 0) fmt.tag = (int)u16_at(record + 24);
    // Only what the mixer plays gets past here, so a refusal names the file.
    char words[sound_words_max], line[line_max];
    if (fmt.tag != 1) {
        if (fmt.tag == 3) snprintf(words, sizeof words, "Its samples are floating-point numbers; %s.", depths_played);
        else snprintf(words, sizeof words, "Its samples are stored another way (format %d); %s.", fmt.tag, depths_played);
        return refuse(why, "The sound file is not a PCM file.", path, words);
    }
    if (fmt.bits != 8 && fmt.bits != 16) {
        snprintf(line, sizeof line, "The sound file is %d-bit PCM sound.", fmt.bits);
        snprintf(words, sizeof words, "%s: save it again as 16-bit sound.", depths_played);
        return refuse(why, line, path, words);
    }
    if (fmt.channels > 2) {
        snprintf(line, sizeof line, "The sound file has %d channels.", fmt.channels);
        snprintf(words, sizeof words, "%s: save it again as mono or stereo sound.", depths_played);
        return refuse(why, line, path, words);
    }
    // A frame is one sample of each channel; a header that says otherwise
    // contradicts itself, and the mixer would refuse it without a name.
    if (fmt.channels < 1 || fmt.rate == 0 || fmt.block_align != fmt.channels * fmt.bits / 8)
        return refuse_for(why, fault_values, bad_format, path);

    found = find_chunk(in, "data");
    if (found != chunk_found)
        return refuse_missing_chunk(why, found, "WAVE file has no data chunk.", path,
                                    "It holds no data chunk, the sound itself.");
    uint32_t data_size = 0;
    if (!read_u32(in, &data_size)) return refuse_for(why, fault_cut, "Failed to read data size.", path);
    if (data_size == 0) return refuse(why, "The sound-file data chunk has no data.", path, "It holds not one sample.");

    // A size beyond the end of the file cannot be read whole: say so before
    // asking for memory it would never fill.
    const char* bad_data = "Failed to read data chunk opening sound.";
    std::streampos here = in.tellg();
    in.seekg(0, std::ios::end);
    std::streamoff left = in.tellg() - here;
    in.seekg(here);
    if (left < (std::streamoff)data_size) return refuse_for(why, fault_cut, bad_data, path);
    char* samples = (char*)malloc(data_size);
    if (!samples) return refuse(why, "Out of memory opening sound.", path, "");
    if (!in.read(samples, data_size)) {
        free(samples);
        return refuse_for(why, fault_cut, bad_data, path);
    }
    in.close();

    int taken = host_voice_load(slot, &fmt, samples, data_size);
    free(samples);
    if (taken) return 1;
    if (data_size < (uint32_t)fmt.block_align) snprintf(words, sizeof words, "It holds less than one sample.");
    else snprintf(words, sizeof words, "Sound slot %d.", slot);
    return refuse(why, "The sound output could not take this sound!", path, words);
}

// A refused slot holds one frame of silence: the sound it held before,
// another aircraft's, is not heard instead.
static void silence_slot(int slot)
{
    static const short silence = 0;
    host_wave_format f = {1, 1, 22050, 2, 16};
    host_voice_load(slot, &f, &silence, sizeof silence);
}

// A refusal past the first: its lines go to "Error.out" without a window.
static void log_refusal(const sound_refusal& r)
{
    if (!err.is_open()) return;
    for (const char* text : {r.before, r.path, r.words, "That sound stays silent."}) {
        write_utf8(err, text);
        err << '\n';
    }
    err.flush();
}

// One notice for every file a fill refused: the first, and how many more.
static void tell_refusals(const sound_refusal& first, int refused)
{
    const int more = refused - 1;
    if (more < 0) return;
    const char* gap = first.words[0] ? " " : "";
    char after[line_max];
    if (more == 0) snprintf(after, sizeof after, "%s%sThat sound stays silent.", first.words, gap);
    else
        snprintf(after, sizeof after, "%s%sThat sound stays silent, and so do %d more that cannot be played: Error.out names them.",
                 first.words, gap, more);
    MACIBM_path_alert(first.before, first.path, after, alert_notice);
}

void fill_buffers(const int* slots, int count)
{
    for (int k = 0; k < count; k++)
        if (slots[k] < 0 || slots[k] >= sound_slots)
            MACIBM_alert("Requested sound out of range!", "", "", &slots[k], alert_fatal_number);
    if (!device_open) return;
    // The first file refused is shown, the others are counted and go to
    // "Error.out" as they are met.
    sound_refusal first;
    int refused = 0;
    for (int k = 0; k < count; k++) {
        sound_refusal why;
        if (load_slot(slots[k], &why)) continue;
        silence_slot(slots[k]);
        // Told once a run: every aircraft opened fills the slots again.
        if (!first_told(why.path)) continue;
        if (refused++ == 0) first = why;
        else log_refusal(why);
    }
    buffers_filled = 1;
    tell_refusals(first, refused);
}

void fill_buffer(int slot) { fill_buffers(&slot, 1); }

// ---- play, stop, tune ----------------------------------------------------

static int outside_view(void)
{
    int v = set.view_id;
    return v == 513 || v == 514 || (v >= 516 && v <= 519);
}

static int slot_valid(int slot) { return slot >= 0 && slot < sound_slots; }

void play_buffer(int slot, int loop)
{
    if (!buffers_filled || !msc.snd_ok || !msc.sound_on || !slot_valid(slot)) return;
    // Outside, only what carries that far is heard: engine, wind, rain,
    // thunder, the wheels and water, and the crash.
    int cockpit_only = slot == snd_stall || slot == snd_flaps || slot == snd_gear || slot >= snd_sink_rate;
    if (outside_view() && cockpit_only) return;
    host_voice_play(slot, loop);
    if (slot == snd_stall || slot == snd_flaps) set_frq_vol(1, 1, slot);
}

void stop_buffer(int slot)
{
    if (!buffers_filled || !msc.snd_ok || !slot_valid(slot)) return;
    host_voice_stop(slot);
}

int set_frq_vol(float pitch, float loudness, int slot)
{
    if (!buffers_filled || !msc.snd_ok || !msc.sound_on || !slot_valid(slot)) return 0;
    // Clamped as floats first, so that a wild value never reaches the integer.
    float hz = pitch * 22050.0f;
    if (!(hz >= 100.0f)) hz = 100.0f;
    if (hz > 100000.0f) hz = 100000.0f;
    float cb = -5000.0f + 5000.0f * sqrtf(loudness * 0.67f);
    if (!(cb >= -5000.0f)) cb = -5000.0f;
    if (cb > 0.0f) cb = 0.0f;
    int failed = !host_voice_freq(slot, intround(hz));
    host_voice_volume(slot, intround(cb));
    return failed;
}

// ---- the loops tuned each frame ------------------------------------------

// Reference engine speed (rad/s, or percent N1 for the jets) at which the
// engine file plays at its own pitch.
static float engine_reference(void)
{
    const planestruct& p = pln[0];
    int type = p.entype;
    float rpm;
    if (p.is_heli && type == engine_turboprop) rpm = 400;
    else if (p.is_heli && is_piston_kind(type)) rpm = 500;
    else if (is_jet(p)) return 100;
    else if (type == engine_turboprop && p.vectEQ) rpm = 500;
    else if (type == engine_turboprop) rpm = 1900;
    else rpm = p.pmax * con.watttohp < 10 ? 7000 : 2500;
    return rpm * con.rpmtorsc;
}

static void tune_engine(float p, float v)
{
    const planestruct& a = pln[0];
    int type = a.entype;
    int heli = a.is_heli != 0;
    if (heli && !turns_propellers(a)) return;   // no tuning for other helicopters
    int count = heli ? 1 : a.numen;
    if (count < 0) count = 0;
    if (count > plane_engines) count = plane_engines;
    float ref = engine_reference();
    float t = 0, s = 0;
    for (int e = 0; e < count; e++) {
        t += flt.throttle[e] * flt.mix_factor[e];
        float speed = is_jet(a) ? flt.jet_n1[e] : flt.engine_speed[e] * a.gearrat;
        if (ref > 0) s += speed / ref;
    }
    if (count > 0) {
        t /= count;
        s /= count;
    }
    float pitch, loud;
    if (heli) {
        pitch = s * p;
        loud = ((0.1f * t + 0.9f * s) * 0.5f + 0.5f) * v;
    } else if (is_piston(a)) {
        pitch = s * p;
        loud = ((0.5f * t + 0.5f * s) * 0.5f + 0.5f) * v;
    } else if (type == engine_turboprop) {
        pitch = s * p;
        loud = ((0.5f * t + 0.5f * s) * 0.2f + 0.8f) * v;
    } else if (is_jet(a)) {
        pitch = sqrtf(s > 0 ? s : 0) * p;
        loud = ((0.5f * t + 0.5f * s) * 0.1f + 0.9f) * v;
    } else {
        pitch = p;
        loud = (0.5f * t + 0.5f) * v;
    }
    set_frq_vol(pitch, loud, snd_engine);
}

void maintain_sounds(void)
{
    float dx = con.VIEW_xyz[0] - (float)flt.pos_x[0];
    float dy = con.VIEW_xyz[1] - (float)flt.pos_y[0];
    float dz = con.VIEW_xyz[2] - (float)flt.pos_z[0];
    float d = sqrtf(dx * dx + dy * dy + dz * dz);
    float closing = msc.dt > 0 ? (d - sound_flight.last_distance) / msc.dt : 0;
    sound_flight.last_distance = d;

    int type = pln[0].entype;
    float p = 1, v = 1;
    if (outside_view()) {
        float fade = 300;
        if (type == engine_turboprop) fade = 500;
        else if (type == engine_high_bypass) fade = 700;
        else if (type == engine_low_bypass) fade = 1200;
        else if (type == engine_rocket) fade = 2400;
        float near = fltlim(1 - d / fade, 0, 1);
        v = near * near;
        float ratio = atm.a_sound > 0 ? closing / atm.a_sound : 0;
        p = 1 - fltlim(ratio, -1, 1);
    } else if (set.snd_headset && turns_propellers(pln[0])) {
        v = 0.4f;
    }

    // A helicopter may have no never-exceed speed: no wind then, not a NaN.
    float r = pln[0].Vne > 0 ? flt.ias_kts / pln[0].Vne : 0;
    set_frq_vol(r * p, r * r * v, snd_wind);
    float k = (0.5f + 1.5f * r) * atm.precip_intensity;
    set_frq_vol(k * p, k * v, snd_rain);
    if (type != engine_none) tune_engine(p, v);
}

void play_engine_and_windrain(void)
{
    if (pln[0].numen >= 1) play_buffer(snd_engine, 1);
    play_buffer(snd_wind, 1);
    if (scn.above_clouds == 0 && atm.sl_temp > 32 && atm.precip_level > 1.0f) play_buffer(snd_rain, 1);
}

void stop_engine_and_windrain(void)
{
    stop_buffer(snd_engine);
    stop_buffer(snd_wind);
    stop_buffer(snd_rain);
}

// ---- device and shutdown -------------------------------------------------

int init_sound(void)
{
    device_open = host_audio_open();
    return device_open;
}

void dispose_sound(void)
{
    if (!device_open) return;
    host_audio_close();
    device_open = 0;
    buffers_filled = 0;
}
