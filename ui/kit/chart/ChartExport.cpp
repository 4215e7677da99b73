// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartExport.h"

#include "AtomicFile.h"
#include "NumberText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>

#include <algorithm>
#include <string_view>

namespace quendrix {

namespace {

// Lines are gathered into blocks of about this size before they are written.
constexpr qsizetype BlockBytes = 1 << 16;

// Writes all of block, also when the device takes it in parts; false when a
// write fails (the device then tells why).
bool writeAll(QIODevice& device, const QByteArray& block) {
    qsizetype done = 0;
    while (done < block.size()) {
        const qint64 written = device.write(block.constData() + done, block.size() - done);
        if (written <= 0)
            return false;
        done += static_cast<qsizetype>(written);
    }
    return true;
}

// Appends the full-precision text of value with separator (UTF-8).
void appendNumber(QByteArray& out, double value, std::string_view separator) {
    char buffer[FormattedNumberCapacity + 16];
    const auto [end, ec] = FullPrecisionFormatTo(buffer, buffer + sizeof buffer, value, separator);
    if (ec == std::errc())
        out.append(buffer, end - buffer);
}

QByteArray csvField(const QString& text, const QString& separator) {
    if (!text.contains(separator) && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r'))
        return text.toUtf8();
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return (u'"' + quoted + u'"').toUtf8();
}

// One line a row: each series' x and y side by side, empty fields where a
// series has no point in that row, after the header; the lines handed over
// in blocks.
template <typename Sink>
bool writeLines(const CurveModel& model, const QByteArray& header, const QByteArray& field,
                const QByteArray& lineEnd, const QString& decimalSeparator, Sink&& sink) {
    const QByteArray separator = decimalSeparator.toUtf8();
    const std::string_view sep(separator.constData(), static_cast<std::size_t>(separator.size()));
    std::size_t rows = 0;
    for (const ChartSeries& s : model.series)
        rows = std::max(rows, s.size());
    QByteArray block;
    block.reserve(BlockBytes + 128);
    block += header;
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t i = 0; i < model.series.size(); ++i) {
            if (i > 0)
                block += field;
            const std::vector<ChartPoint>& points = model.series[i].points();
            if (row < points.size())
                appendNumber(block, points[row].x, sep);
            block += field;
            if (row < points.size())
                appendNumber(block, points[row].y, sep);
        }
        block += lineEnd;
        if (block.size() >= BlockBytes) {
            if (!sink(block))
                return false;
            block.clear();
        }
    }
    return block.isEmpty() || sink(block);
}

// An AtomicFile as Qt's writers take it: a device that only writes, and
// seeks back for the workbook's package.
class AtomicFileDevice : public QIODevice {
public:
    explicit AtomicFileDevice(AtomicFile& file) : file_(file) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return false; }
    qint64 size() const override { return size_; }
    bool seek(qint64 position) override {
        if (position < 0 || !file_.seek(static_cast<std::uint64_t>(position))) {
            failed();
            return false;
        }
        return QIODevice::seek(position);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (!file_.write(data, static_cast<std::size_t>(size))) {
            failed();
            return -1;
        }
        size_ = std::max(size_, static_cast<qint64>(file_.position()));
        return size;
    }

private:
    void failed() {
        if (file_.error())
            setErrorString(qt_error_string(file_.error().value()));
    }

    AtomicFile& file_;
    qint64 size_ = 0;
};

// Why path could not be written, in the words Qt's own files use (and Qt's
// translations translate): the system's reason, or why the target refuses
// to be replaced.
QString writeFailureReason(const std::error_code& code, const QString& path) {
    if (code == AtomicFileErrc::TargetNotWritable) {
        const char* const context = "QSaveFile";
        return QCoreApplication::translate(context, "Existing file %1 is not writable").arg(path);
    }
    if (code == AtomicFileErrc::TargetIsFolder) {
        const char* const context = "QSaveFile";
        return QCoreApplication::translate(context, "Filename refers to a directory");
    }
    return qt_error_string(code.value());
}

// The header: a line of the series' names where there are several, each
// over its two columns, then the axis titles over every pair; each text as
// field() makes it.
template <typename Field>
QByteArray headerLines(const CurveModel& model, const QByteArray& separator,
                       const QByteArray& lineEnd, Field&& field) {
    const std::size_t count = std::max<std::size_t>(model.series.size(), 1);
    QByteArray header;
    if (count > 1) {
        for (std::size_t i = 0; i < count; ++i)
            header +=
                (i > 0 ? separator : QByteArray()) + field(model.series[i].label()) + separator;
        header += lineEnd;
    }
    const QByteArray titles = field(model.x.title) + separator + field(model.y.title);
    for (std::size_t i = 0; i < count; ++i)
        header += (i > 0 ? separator : QByteArray()) + titles;
    return header + lineEnd;
}

// The title with its tabs and line breaks as blanks: one field of one line.
QString oneLine(QString title) {
    for (QChar& c : title)
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    return title;
}

} // namespace

QString csvFieldSeparator(const QString& decimalSeparator) {
    return decimalSeparator == QStringLiteral(",") ? QStringLiteral(";") : QStringLiteral(",");
}

QString modelClipboardText(const CurveModel& model, const QString& decimalSeparator) {
    QByteArray utf8;
    utf8.reserve(static_cast<qsizetype>(model.pointCount()) * 36 + 64);
    const QByteArray header = headerLines(
        model, "\t", "\n", [](const QString& title) { return oneLine(title).toUtf8(); });
    writeLines(model, header, "\t", "\n", decimalSeparator, [&utf8](const QByteArray& block) {
        utf8 += block;
        return true;
    });
    return QString::fromUtf8(utf8);
}

bool writeModelCsv(QIODevice& device, const CurveModel& model, const QString& decimalSeparator) {
    const QString separator = csvFieldSeparator(decimalSeparator);
    const QByteArray field = separator.toUtf8();
    const QByteArray header = headerLines(model, field, "\r\n", [&separator](const QString& title) {
        return csvField(title, separator);
    });
    return writeLines(model, header, field, "\r\n", decimalSeparator,
                      [&device](const QByteArray& block) { return writeAll(device, block); });
}

void writeFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write) {
    const auto fail = [&path](const QString& reason) {
        throw EWriteError(
            QCoreApplication::translate("quendrix::ChartExport", "Could not write %1: %2")
                .arg(QDir::toNativeSeparators(path), reason)
                .toStdString());
    };
    try {
        AtomicFile file(QFileInfo(path).filesystemFilePath());
        AtomicFileDevice device(file);
        if (!write(device) || file.error())
            fail(device.errorString());
        file.commit();
    } catch (const FileWriteError& e) {
        fail(writeFailureReason(e.code(), path));
    }
}

} // namespace quendrix
