// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExcelExport.h"

#include "ChartExport.h"
#include "EngineText.h"
#include "Exportexcel.h"

#include <QDir>
#include <QIODevice>
#include <QProgressDialog>

#include <string>

namespace quendrix {

namespace {

// The workbook into a QIODevice (QSaveFile's temporary file).
class DeviceOutput : public WorkbookOutput {
public:
    explicit DeviceOutput(QIODevice& device) : device_(device) {}
    bool write(const char* data, std::size_t size) override {
        while (size > 0) {
            const qint64 written = device_.write(data, static_cast<qint64>(size));
            if (written <= 0)
                return false;
            data += written;
            size -= static_cast<std::size_t>(written);
        }
        return true;
    }
    bool seek(std::uint64_t position) override {
        return device_.seek(static_cast<qint64>(position));
    }
    std::uint64_t position() const override { return static_cast<std::uint64_t>(device_.pos()); }

private:
    QIODevice& device_;
};

// A curve's texts in UTF-8, alive while the workbook is written.
struct CurveTexts {
    std::string name;
    std::string xTitle;
    std::string yTitle;
};

} // namespace

QString curveName(double alpha, const QString& fromUnit, const QString& toUnit) {
    return ExcelExport::tr("Cexp = %1, %2 → %3").arg(formatFullPrecision(alpha), fromUnit, toUnit);
}

ExcelExport::Result ExcelExport::exportCurve(QWidget* parent, const QString& path,
                                             const ExcelOp& op, ExportCurve curve) {
    Result result;
    const bool combined = op.ExportMode == 1;

    // The curves of the workbook: the kept ones that leave room, then this.
    std::vector<const ExportCurve*> curves;
    std::size_t drop = 0;
    if (combined) {
        std::size_t points = curve.points.size();
        std::size_t keep = 0;
        for (auto it = combined_.rbegin(); it != combined_.rend(); ++it) {
            if (keep + 1 >= MaxCombinedCurves || points + it->points.size() > MaxCombinedPoints)
                break;
            points += it->points.size();
            ++keep;
        }
        drop = combined_.size() - keep;
        for (std::size_t i = drop; i < combined_.size(); ++i)
            curves.push_back(&combined_[i]);
    }
    curves.push_back(&curve);

    std::vector<CurveTexts> texts;
    texts.reserve(curves.size());
    std::vector<WorkbookCurve> sheetCurves;
    for (const ExportCurve* c : curves) {
        texts.push_back({c->name.toStdString(), c->xTitle.toStdString(), c->yTitle.toStdString()});
        sheetCurves.push_back(
            {texts.back().name, texts.back().xTitle, texts.back().yTitle, c->points});
    }
    WorkbookContent content;
    content.sheetName = tr("Curve").toStdString();
    content.curves = sheetCurves;
    content.settings = chartSettings(op, QString::fromUtf8(decimalSeparator()));

    QProgressDialog progress(tr("Exporting to Excel…"), tr("Cancel"), 0, 1000, parent);
    progress.setWindowTitle(tr("Export to Excel"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    const auto tell = [&progress](std::uint64_t done, std::uint64_t total) {
        progress.setValue(static_cast<int>(total == 0 ? 0 : done * 1000 / total));
        return !progress.wasCanceled();
    };

    try {
        writeFileAtomically(path, [&](QIODevice& device) {
            DeviceOutput output(device);
            writeWorkbook(output, content, tell);
            return true;
        });
    } catch (const EWorkbookCancelled&) {
        return result;
    } catch (const EWorkbookError& e) {
        throw EWriteError(
            tr("Could not write %1: %2")
                .arg(QDir::toNativeSeparators(path), QString::fromStdString(e.message()))
                .toStdString());
    }
    result.written = true;

    if (combined) {
        for (std::size_t i = 0; i < drop; ++i) {
            result.dropped.append(combined_.front().name);
            combined_.pop_front();
        }
        combined_.push_back(std::move(curve));
    }
    return result;
}

} // namespace quendrix
