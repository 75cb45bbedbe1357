#pragma once

class Session;

void MeasureStartup(Session& session);
void MeasureTemplateList(Session& session);
void MeasureMemory(Session& session);
void MeasureChoosingPersons(Session& session);
void MeasureSearch(Session& session);
void MeasureDepartmentSearch(Session& session);
void MeasureExport(Session& session);
/// Adds to the large site's events.
void MeasureExtraction(Session& session);
/// On sites of its own.
void MeasureStalls(Session& session);
/// On sites of its own.
void MeasureTurns(Session& session);
