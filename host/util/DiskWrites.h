#pragma once

#include <QString>

#include <functional>

class QSaveFile;

/// Writing files so that a full disk or a power cut leaves each of them either as it was or whole. A file or folder
/// that these calls create is its owner's alone; one that exists keeps its permissions.
namespace DiskWrites {

/// Replaces the file with the bytes, making the folders that it lacks. True once all of them are on the disk; false
/// leaves the file as it was.
bool Replace(const QString& path, const QByteArray& bytes);

/// Ends a file into which everything has been written: flushed, on the disk, and only then renamed over its target.
/// Qt 5's commit() does not check its own flush, and then renames a file that the disk has cut short.
bool Commit(QSaveFile& file);

/// Makes the folder with those above it that are missing.
bool MakeFolder(const QString& path);

/// Puts what has been written to the file on the disk.
bool SyncFile(const QString& path);

/// Puts the folder's list of names on the disk, so that a file created or renamed in it stays after a power cut. Some
/// file systems cannot do that, and they are left to themselves.
void SyncFolder(const QString& path);

/// The steps of writing a file, in their order.
enum class Step { Write, Flush, Sync };
/// Sees each step of Replace() and Commit() just before it is taken, on the writing thread, with the descriptor and
/// the path of the file. It lets a test make the disk fail there.
using Probe = std::function<void(Step, int descriptor, const QString& path)>;
/// An empty probe ends the watching.
void SetProbe(Probe probe);

} // namespace DiskWrites
