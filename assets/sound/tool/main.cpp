// Renders every sound of soundlist.h at build time into the output folder: NAME.wav
// (16-bit mono PCM) for each, and vertigrad_sounds.qrc, which carries them into the
// sound library under :/sounds/. Integer maths only (synth.h): two builds give the
// same bytes.
//
//   vertigrad_render_sounds <output folder>

#include "recipes.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

void putLittleEndian(std::string &out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(char((value >> (8 * i)) & 0xff));
}

std::string wave(const std::vector<int16_t> &samples)
{
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::string out = "RIFF";
    putLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    putLittleEndian(out, 16, 4);                         // the format chunk's size
    putLittleEndian(out, 1, 2);                          // PCM
    putLittleEndian(out, 1, 2);                          // mono
    putLittleEndian(out, Sounds::SampleRate, 4);
    putLittleEndian(out, Sounds::SampleRate * 2, 4);     // bytes a second
    putLittleEndian(out, 2, 2);                          // bytes a frame
    putLittleEndian(out, 16, 2);                         // bits a sample
    out += "data";
    putLittleEndian(out, dataBytes, 4);
    for (int16_t s : samples)
        putLittleEndian(out, uint16_t(s), 2);
    return out;
}

bool write(const std::string &path, const std::string &bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    file.close();
    if (!file) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    std::string qrc = "<RCC>\n  <qresource prefix=\"/sounds\">\n";
    for (const Sounds::Sound &sound : Sounds::All) {
        const std::string file = std::string(sound.name) + ".wav";
        if (!write(folder + "/" + file, wave(Recipes::render(sound.id))))
            return 1;
        qrc += "    <file>" + file + "</file>\n";
    }
    qrc += "  </qresource>\n</RCC>\n";
    return write(folder + "/vertigrad_sounds.qrc", qrc) ? 0 : 1;
}
