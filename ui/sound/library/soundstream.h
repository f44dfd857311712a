#pragma once

#include "soundlist.h"

#include <QAudioSink>
#include <QByteArray>
#include <QIODevice>
#include <QObject>

class QAudioDevice;

// One play of one of the game's sounds, on a Qt Multimedia sink of its own, started at
// once. Once the sound is played the stream stops its sink and deletes itself, so that
// no PulseAudio stream and no feeding timer of Qt's outlives a sound.
//
// A sink of its own for every play, with its buffer asked for each time: Qt 6.4's
// QSoundEffect reopens one sink at every play, asking for the buffer the server gave it
// the time before, which the server makes shorter each time until Qt, which writes in
// periods of 20 ms, writes nothing again: the sound goes silent and never ends.
class SoundStream : public QObject
{
public:
    // The PCM of a rendered sound as the library's resource holds it: read in place,
    // never copied. Empty when the resource is missing.
    static QByteArray pcmOf(const Sounds::Sound &sound);

    // Starts playing pcm (a rendered sound's, from pcmOf) on device, in a stream that
    // belongs to owner until it deletes itself. False when the server gave no stream;
    // nothing is left behind then.
    static bool play(const QByteArray &pcm, const QAudioDevice &device, QObject *owner);

    // Ends every stream of owner's now. Each deletes itself later, as one that has
    // played does, never at once: Qt's sink runs the thread's pending events as it is
    // deleted, which could delete a stream within its own deletion.
    static void stopAll(QObject &owner);

private:
    // The PCM, then silence: Qt closes a stream as soon as it has written its last
    // bytes, without waiting for the server to play what it still holds, and this
    // silence is what is lost, never the sound's end.
    //
    // It never tells Qt that it is at its end: when the server runs dry of a source at
    // its end, Qt 6.4 drains the stream with a callback to its sink, which PulseAudio's
    // thread may call after the sink is deleted. Qt finds no more to read all the same,
    // and the stream stops its sink then.
    class PcmThenSilence : public QIODevice
    {
    public:
        PcmThenSilence(const QByteArray &pcm, qint64 silence);
        qint64 size() const override { return m_pcm.size() + m_silence; }
        bool atEnd() const override { return false; }
        bool allRead() const { return pos() >= size(); }

    protected:
        qint64 readData(char *data, qint64 maxSize) override;
        qint64 writeData(const char *, qint64) override { return -1; }

    private:
        QByteArray m_pcm;
        qint64 m_silence;
    };

    SoundStream(const QByteArray &pcm, const QAudioDevice &device, QObject *owner);
    void stop();

    PcmThenSilence m_source;
    QAudioSink m_sink;
};
