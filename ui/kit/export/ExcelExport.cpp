// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExcelExport.h"

#include "ChartExport.h"
#include "CurveName.h"
#include "EngineText.h"

#include <QDir>
#include <QIODevice>
#include <QProgressDialog>

#include <string>
#include <vector>

namespace quendrix {

namespace {

// The workbook into a QIODevice (the file writeFileAtomically writes).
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

} // namespace

QString curveName(double alpha, const QString& fromUnit, const QString& toUnit) {
    return QString::fromStdString(CurveName(alpha, fromUnit.toStdString(), toUnit.toStdString(),
                                            ExcelExport::tr("Cexp = %1, %2 → %3").toStdString(),
                                            decimalSeparator().toStdString()));
}

ExcelExport::Result ExcelExport::exportCurve(QWidget* parent, const QString& path,
                                             const ChartSettings& settings,
                                             std::shared_ptr<const CurveModel> curve,
                                             const QString& note) {
    Result result;
    const bool combined = settings.exportMode == 1;

    // The models of the workbook: the kept ones that leave room, then this.
    std::vector<const CurveModel*> models;
    std::size_t drop = 0;
    if (combined) {
        std::size_t curves = curve->series.size();
        std::size_t points = curve->pointCount();
        std::size_t keep = 0;
        for (auto it = combined_.rbegin(); it != combined_.rend(); ++it) {
            if (curves + (*it)->series.size() > MaxCombinedCurves ||
                points + (*it)->pointCount() > MaxCombinedPoints)
                break;
            curves += (*it)->series.size();
            points += (*it)->pointCount();
            ++keep;
        }
        drop = combined_.size() - keep;
        for (std::size_t i = drop; i < combined_.size(); ++i)
            models.push_back(combined_[i].get());
    }
    models.push_back(curve.get());

    // Each series a curve of the sheet, its points read where they are.
    std::vector<WorkbookCurve> sheetCurves;
    for (const CurveModel* m : models)
        for (const ChartSeries& s : m->series)
            sheetCurves.push_back({s.label().toStdString(), m->x.title.toStdString(),
                                   m->y.title.toStdString(), s.points()});
    WorkbookContent content;
    content.sheetName = tr("Curve").toStdString();
    content.curves = sheetCurves;
    content.settings = settings;

    QString text = tr("Exporting to Excel…");
    if (!note.isEmpty())
        text += u'\n' + note;
    QProgressDialog progress(text, tr("Cancel"), 0, 1000, parent);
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
            for (const ChartSeries& s : combined_.front()->series)
                result.dropped.append(s.label());
            combined_.pop_front();
        }
        combined_.push_back(std::move(curve));
    }
    return result;
}

} // namespace quendrix
