#pragma once

#include "ControllerRollback.h"
#include "OwedUndos.h"
#include "records/TimeTemplates.h"

#include <QtGlobal>

#include <cstdint>
#include <vector>

/// True also when the device cannot be had.
bool IsTimeZoneModeOne(int64_t deviceId);

/// The index under which a controller knows the template at this place.
constexpr int DeviceIndexOfPlace(int place, bool timeZoneModeOne)
{
    return timeZoneModeOne ? 2 * place - 2 : place - 1;
}

/// The controllers on which the store gives the template a place.
std::vector<int64_t> ControllersHolding(uint32_t templateId);
/// The way back for a template: sends the controller the template as stored, to the place that the store gives it.
bool PutBackTemplate(uint32_t templateId, int64_t deviceId);
/// Stores the edit of a template and gives each controller that holds it the template as the store then holds it.
/// Answers the store's result; `missed` gets the holders that have not taken what the store holds. Each of them stays
/// owed it, also one that is offline.
int StoreTemplateEdit(const VornLogic::AcsPlanTempletInfo_t& edited, std::vector<int64_t>& missed);
/// The same, kept in the store with TemplateRecord().
extern const WayBackKind TemplateWayBack;
QByteArray TemplateRecord(uint32_t templateId);
/// Counts anew, after a crash, the users of a place that a change took or gave back, so that it must come before the
/// ways back that send what uses the place.
extern const WayBackKind TemplatePlaceWayBack;

/// Takes and gives back template places, and undoes all of that when it goes uncommitted. Each step is kept in the
/// store until then, for TemplatePlaceWayBack.
class TemplatePlaceChange
{
public:
    /// Settles first what an earlier change left owed.
    TemplatePlaceChange() = default;
    ~TemplatePlaceChange() { Undo(); }
    Q_DISABLE_COPY_MOVE(TemplatePlaceChange)

    /// Place 0 chooses one. False when the controller is full or the store refuses.
    [[nodiscard]] bool Take(uint32_t templateId, int64_t deviceId, int place = 0);
    /// False when the store refuses.
    [[nodiscard]] bool GiveBack(uint32_t templateId, int64_t deviceId);

    void Commit();
    /// Each template returns to the very place that it had, which the controller's records may name. A step whose
    /// undo the store refuses is owed, and a template that gets its place back then is given to the controller.
    void Undo();
    /// How far the change has come, for UndoTo().
    size_t Mark() const { return m_steps.size(); }
    /// Undoes the steps after the mark only.
    void UndoTo(size_t mark);
    /// Leaves the places as they are, and their record in the store for the next start, which counts them anew: a
    /// controller may be following them.
    void Leave() { m_steps.clear(); }

private:
    struct Step
    {
        uint32_t templateId;
        int64_t deviceId;
        int placeGivenBack; ///< 0 when a place was taken.
        int64_t changeId;
    };

    /// 0 when the store refuses to keep it.
    static int64_t Begin(uint32_t templateId, int64_t deviceId, int place);
    /// False when the store refuses it.
    static bool Revert(const Step& step);

    std::vector<Step> m_steps;
};
