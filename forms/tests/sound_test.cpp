// The blocking sound player: it returns when the sound has ended, or when
// there is nothing it can play, and never writes to standard error.
#include <QDir>
#include <QScopeGuard>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "forms/sound.h"
#include "forms/tests/driver.h"

#include <alsa/asoundlib.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

// A mono 16-bit wave file of a tone.
void writeWave(const QString &path, int ms)
{
    // At 8000 Hz, 300 ms gives 2400 frames, or 4800 data bytes.
    const int rate = 8000, frames = rate * ms / 1000;
    QByteArray data;
    for (int i = 0; i < frames; ++i) {
        const qint16 v = qint16(8000 * std::sin(i * 0.3));
        // Each 16-bit sample is written as low byte then high byte.
        data.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
    }
    auto le32 = [](quint32 v) {
        const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
        return QByteArray(b, 4);
    };
    auto le16 = [](quint16 v) {
        const char b[2] = {char(v), char(v >> 8)};
        return QByteArray(b, 2);
    };
    // The RIFF size is the 36 header bytes after it plus the data. The fmt chunk gives PCM (1),
    // mono, rate, byte rate rate·2, block align 2 and 16 bits. For 300 ms the RIFF size is 4836.
    QByteArray wav = "RIFF" + le32(36 + quint32(data.size())) + "WAVEfmt " + le32(16) + le16(1) + le16(1)
        + le32(rate) + le32(rate * 2) + le16(2) + le16(16) + "data" + le32(quint32(data.size())) + data;
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(wav);
}

// Runs the player with standard error sent to a file; returns what it wrote.
QByteArray stderrOf(const std::function<void()> &run)
{
    QTemporaryDir dir;
    const QByteArray file = QFile::encodeName(dir.filePath(QStringLiteral("stderr")));
    // Flushed first, so output buffered before the run is not captured into the file.
    std::fflush(stderr);
    const int saved = dup(2);
    FILE *out = std::fopen(file.constData(), "w");
    // Redirecting descriptor 2 itself also catches what a library such as ALSA writes there
    // directly.
    dup2(fileno(out), 2);
    run();
    // Flushed again, so everything the run buffered lands in the file before descriptor 2 is
    // restored.
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::fclose(out);
    QFile f(QString::fromLocal8Bit(file));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

class SoundTest : public QObject {
    Q_OBJECT
private slots:
    void nothingPlayableReturnsQuietly_data()
    {
        // A null array means no file is written. The "empty file" row is empty but not null, so a
        // zero-length file is created.
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not a sound") << QByteArray("this is no wave file, only text");
        QTest::newRow("empty file") << QByteArray("");
    }
    void nothingPlayableReturnsQuietly()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        // The folder name holds a space and non-Latin letters, so paths are passed whole and not
        // split.
        const QString path = dir.filePath(QStringLiteral("صوت ما/yes.wav"));
        if (!content.isNull()) {
            QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("صوت ما")));
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        const QByteArray err = stderrOf([&] { forms::playSound(path); });
        QCOMPARE(err, QByteArray());
        // An unplayable or missing file has a length of -1.
        QCOMPARE(forms::soundLengthMs(path), -1);
    }

    // A sound returns, played or not, however the machine's sound is set up.
    void aSoundEnds()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("مجلد فيه فراغ/no.wav"));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("مجلد فيه فراغ")));
        writeWave(path, 300);
        // 2400 frames at 8000 Hz read back as exactly 300 ms.
        QCOMPARE(forms::soundLengthMs(path), 300);
        const QByteArray err = stderrOf([&] { forms::playSound(path); });
        QCOMPARE(err, QByteArray());
    }

    // A device that takes the data at once (ALSA's null device) still holds
    // the call for the sound's length.
    void aSoundLastsItsLengthOnADeviceThatDoesNotPace()
    {
        QTemporaryDir dir;
        const QString config = dir.filePath(QStringLiteral("asound.conf"));
        QFile f(config);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // An ALSA configuration whose default device is the null device.
        f.write("pcm.!default { type null }\n");
        f.close();
        const QByteArray saved = qgetenv("ALSA_CONFIG_PATH");
        // Whether the variable was set is kept apart from its value, so an unset variable is unset
        // again rather than set empty.
        const bool had = qEnvironmentVariableIsSet("ALSA_CONFIG_PATH");
        qputenv("ALSA_CONFIG_PATH", QFile::encodeName(config));
        // Restores the variable and frees ALSA's cached global configuration, so later code reads
        // the real setup again.
        auto restore = qScopeGuard([&] {
            if (had)
                qputenv("ALSA_CONFIG_PATH", saved);
            else
                qunsetenv("ALSA_CONFIG_PATH");
            snd_config_update_free_global();
        });
        // ALSA caches its configuration; freeing it makes the next open read the file named by
        // ALSA_CONFIG_PATH.
        snd_config_update_free_global();
        snd_pcm_t *pcm = nullptr;
        QCOMPARE(snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK), 0);
        // Confirms the override took effect before timing, so a pass really means a device that
        // does not pace. The open does not block.
        QCOMPARE(snd_pcm_type(pcm), SND_PCM_TYPE_NULL);
        snd_pcm_close(pcm);

        const QString path = QString::fromUtf8(SUITE_SOURCE_DIR) + QStringLiteral("/assets/sound/yes.wav");
        const int length = forms::soundLengthMs(path);
        // A length over 100 ms keeps the timing check meaningful.
        QVERIFY(length > 100);
        QElapsedTimer t;
        t.start();
        const QByteArray err = stderrOf([&] { forms::playSound(path); });
        const qint64 took = t.elapsed();
        // The call must not return before the sound's length has passed, even though the device
        // takes the data at once.
        QVERIFY2(took >= length,
                 qPrintable(QStringLiteral("%1 ms for %2 ms").arg(took).arg(length)));
        QCOMPARE(err, QByteArray());
    }

    void theProgramsSoundsAreShort_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("yes") << "yes.wav";
        QTest::newRow("no") << "no.wav";
    }
    void theProgramsSoundsAreShort()
    {
        QFETCH(QString, file);
        const int ms = forms::soundLengthMs(QString::fromUtf8(SUITE_SOURCE_DIR) + "/assets/sound/" + file);
        // Both bounds exclude, so each sound lasts between 100 and 1000 ms.
        QVERIFY2(ms > 100 && ms < 1000, qPrintable(QString::number(ms)));
    }

    void theHookGetsThePathAndNothingPlays()
    {
        QStringList paths;
        // The hook replaces playback. It is cleared right after the call, since this class has no
        // cleanup to do it.
        forms::testing::setSoundHook([&](const QString &p) { paths << p; });
        forms::playSound(QStringLiteral("/suite/sound/yes.wav"));
        forms::testing::setSoundHook(nullptr);
        // The path reaches the hook unchanged, although no file exists there.
        QCOMPARE(paths, QStringList{"/suite/sound/yes.wav"});
    }
};

QTEST_MAIN(SoundTest)
#include "sound_test.moc"
