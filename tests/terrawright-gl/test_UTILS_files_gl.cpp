// A square's custom terrain textures, loaded as the square is read: each
// named texture from the custom terrain textures folder, a name reaching
// out of that folder taken as missing; and the question on screen before a
// save replaces a square that could not be read.
#include <gtest/gtest.h>

#include "HL_BTN.h"
#include "HL_FILE.h"
#include "HL_FUNCT.h"
#include "HL_GRAPH.h"
#include "HL_MNW.h"
#include "UTILS.h"
#include "editor_gl.h"
#include "host_test.h"
#include "test_support.h"

#include <GL/gl.h>
#include <cstring>
#include <filesystem>
#include <string>

static std::string i4(int v)
{
    std::string s(4, 0);
    for (int k = 0; k < 4; k++) s[k] = (char)((uint32_t)v >> (8 * k));
    return s;
}
static std::string f4(float f)
{
    int v;
    memcpy(&v, &f, 4);
    return i4(v);
}

// The first texel of texture id, as the card holds it.
static void first_texel(int id, unsigned char rgb[3])
{
    static unsigned char texels[64 * 64 * 3];
    memset(texels, 0, sizeof texels);
    glBindTexture(GL_TEXTURE_2D, (GLuint)id);
    GLint w = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    if (w > 0 && w <= 64) glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texels);
    memcpy(rgb, texels, 3);
    OGL_bindtex(0);
}

TEST(TerrawrightTextures, TheSquaresOwnTexturesLoadFromTheirFolder)
{
    MACIBM_init();
    reset_suite_state();
    const std::string root = test_scratch_folder();
    snprintf(app_path, path_max, "%s", root.c_str());
    snprintf(cus_path, path_max, "%sadditional nav data/custom terrain textures/", root.c_str());
    write_test_bmp(std::string(cus_path) + "lake.BMP", 8, 8, [](int, int) { return 0xc83214u; });
    write_test_bmp(root + "additional nav data/outside.BMP", 8, 8, [](int, int) { return 0x00ff00u; });

    std::string b = "i" + i4(4);
    for (int j = 0; j < 80; j++)
        for (int i = 0; i < 60; i++) b += f4(33 + j / 79.0f) + f4(-119 + i / 59.0f) + f4(10) + i4(i < 30 ? -42000 : -42001);
    b += i4(99);
    const char* names[3] = {"lake", "../outside", "missing"};
    for (int k = 0; k < 100; k++) {
        std::string n = k < 3 ? names[k] : "Untitled";
        n.resize(40, '\0');
        b += n;
    }
    char p[path_max];
    square_path(33, -119, p);
    std::filesystem::create_directories(std::filesystem::path(p).parent_path());
    write_file(p, b);

    msc.map_latfile = 33;
    msc.map_lonfile = -119;
    read_terrain();
    EXPECT_STREQ(msc.texname[1], "../outside") << "the name stays for the user to see";
    unsigned char c[3];
    first_texel(tex_custom_first, c);
    EXPECT_EQ(c[0], 0xc8);
    EXPECT_EQ(c[1], 0x32);
    EXPECT_EQ(c[2], 0x14);
    // A name with a folder in it is not followed: the texture is the white
    // of a missing file, not the picture a square before left there.
    int w, h;
    OGL_texbmp(bmp_shared, tex_custom_first + 1, bmp_terrain, "../outside", &w, &h);
    msc.map_lonfile = -118;
    read_terrain();
    msc.map_lonfile = -119;
    read_terrain();
    first_texel(tex_custom_first + 1, c);
    EXPECT_EQ(c[0], 255);
    EXPECT_EQ(c[1], 255);
    EXPECT_EQ(c[2], 255);
    first_texel(tex_custom_first + 2, c);
    EXPECT_EQ(c[0], 255) << "a missing texture is white";
    EXPECT_EQ(c[1], 255);
}

// A user's texture the loader cannot take is a notice and stays white:
// Terrawright goes on with the user's work.
TEST(TerrawrightTextures, AUsersTextureTheLoaderRefusesIsWhite)
{
    MACIBM_init();
    reset_suite_state();
    // The notices go to the log alone: no one is there to press O.K.
    ogl_ready = 0;
    fresh_error_out();
    const std::string root = test_scratch_folder();
    snprintf(cus_path, path_max, "%scustom terrain textures/", root.c_str());
    const std::string good = std::string(cus_path) + "good.BMP";
    write_test_bmp(good, 8, 8, [](int, int) { return 0x102030u; });
    const std::string bmp = read_file(good);
    struct refusal {
        const char* name;
        std::string bytes;
    };
    auto with = [&](size_t at, char v) {
        std::string b = bmp;
        b[at] = v;
        return b;
    };
    const refusal cases[] = {
        {"not_a_bitmap", with(0, 'X')},
        {"sixteen_bit", with(28, 16)},
        {"compressed", with(30, 1)},
        {"too_wide", with(19, 8)},          // 8 + 8 x 256 = 2056 pixels
        {"cut_short", bmp.substr(0, 60)},
    };
    int k = 10;
    for (const refusal& c : cases) {
        write_file(std::string(cus_path) + c.name + ".BMP", c.bytes);
        int w, h;
        size_t before = error_out().size();
        OGL_texbmp(bmp_shared, tex_custom_first + k, bmp_terrain, c.name, &w, &h);
        EXPECT_GT(error_out().size(), before) << c.name << ": a notice";
        unsigned char t[3];
        first_texel(tex_custom_first + k, t);
        EXPECT_EQ(t[0], 255) << c.name;
        EXPECT_EQ(t[1], 255) << c.name;
        EXPECT_EQ(t[2], 255) << c.name;
        k++;
    }
}

// Terrawright started on a square that cannot be read, one edit, then File >
// Save Terrain: the library's question; its Cancel leaves the file as it was.
TEST(TerrawrightSaves, ASquareThatCouldNotBeReadIsReplacedOnlyAfterTheQuestion)
{
    host_test_clock(0, 50);
    MACIBM_init();
    const std::string root = test_scratch_folder(), shipped = std::string(PROGRAM_DIR) + "additional nav data/";
    snprintf(app_path, path_max, "%s", root.c_str());
    std::filesystem::create_directories(root + "additional nav data/+030-120");
    for (const char* name : {"apt.dat", "nav.dat"})
        write_file(root + "additional nav data/" + name, read_file(shipped + name));
    char p[path_max];
    square_path(33, -119, p);
    const std::string damaged = "i" + i4(4) + f4(33) + f4(-119);
    write_file(p, damaged);
    host_test_push_key(VK_RETURN, 0);        // the notice's O.K.
    terrawright_start();
    frames(2);
    EXPECT_NE(error_out().find("Terrawright shows an empty sea in its place."), std::string::npos);
    ASSERT_EQ(is_water[10][10], 1) << "the sea stands in for the square";
    planey[10][10] = 250;
    msc.map_dirty = 1;

    {
        question_frames_kept kept;
        choose(menu_file, item_save_terrain);
        host_test_push_frame_break();
        click(question_x + 230, question_y + 22);    // Cancel
        frames(6);
    }
    EXPECT_EQ(question_line, "Replace the file +033-119.env that could not be read?");
    EXPECT_EQ(mnw.topwin, win_main);
    EXPECT_EQ(msc.map_dirty, 1);
    EXPECT_TRUE(read_file(p) == damaged) << "the file byte for byte";
    EXPECT_FALSE(std::filesystem::exists(std::string(p) + ".damaged"));
}
