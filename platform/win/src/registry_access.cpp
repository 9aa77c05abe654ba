// The access that a new file beside the registry file takes of it.
//
// A new file is created open to no one and is given, in this order, the
// registry file's owner and group (as far as the caller may give them)
// and then its access control list, which replaces the entries that the
// folder's default list gave it. A mode set before the list would open the
// mask over those default entries; the owner goes first because the list
// must be worked out for the owner and group that the file really got.
//
// Where the owner or group could not be given, the list carries their
// access over, so that no one gains anything and everyone who could write
// still can:
//   - the old owner gets a named entry with what the owner entry gave;
//   - the old group gets a named entry with what the owning-group entry
//     gave (and what a named entry of its own gave);
//   - the owner entry gets what the new owner (the caller) could do
//     before, and a named entry of the caller's goes;
//   - the owning-group entry gets what the new group had: its named entry
//     where it had one (which then goes), otherwise only what `other` and
//     every group entry have in common, which each of its members had;
//   - every other entry keeps its effective permissions: where the mask
//     must widen for the new entries, the entries under it are first
//     reduced to what the old mask let them have.
// The lock file's list lets read exactly where the registry file's lets
// write: every entry under the mask is reduced to its effective
// permissions, read is added to each entry that lets write, and the mask
// is worked out again.

#include "registry_access.h"

#include <acl/libacl.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/acl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "registry_tree.h"
#include "win/registry.h"
#include "win/text.h"

namespace winplat::detail {
namespace {

std::atomic<RegistryFileSetupHook> g_setupHook{nullptr};

// The name that a getpwuid_r or getgrgid_r call (`lookup`, given the
// entry, the buffer and its size, and the result) finds, or "" for none.
template <class Entry, class Lookup>
std::string lookedUpName(Lookup lookup, char* Entry::*name) {
    std::vector<char> buffer(1024);
    while (true) {
        Entry entry{};
        Entry* found = nullptr;
        const int status = lookup(&entry, buffer.data(), buffer.size(), &found);
        if (status == ERANGE && buffer.size() < (std::size_t{1} << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        return status == 0 && found != nullptr && found->*name != nullptr ? std::string(found->*name) : "";
    }
}

// The names of a user and a group, "" where the system knows none.
std::string userName(uid_t uid) {
    return winplat::escapeUnprintable(lookedUpName<passwd>(
        [uid](passwd* entry, char* buffer, std::size_t size, passwd** found) {
            return ::getpwuid_r(uid, entry, buffer, size, found);
        },
        &passwd::pw_name));
}

std::string groupName(gid_t gid) {
    return winplat::escapeUnprintable(lookedUpName<group>(
        [gid](group* entry, char* buffer, std::size_t size, group** found) {
            return ::getgrgid_r(gid, entry, buffer, size, found);
        },
        &group::gr_name));
}

std::string withNumber(const std::string& name, const char* kind, unsigned long id) {
    const std::string number = std::string(kind) + " " + std::to_string(id);
    return name.empty() ? number : name + " (" + number + ")";
}

// A group by name where it has one, else as groupText.
std::string groupShort(gid_t gid) {
    const std::string name = groupName(gid);
    return name.empty() ? groupText(gid) : name;
}

// ---------------------------------------------------------------- lists

// One entry of an access control list: its tag, the user or group of a
// named entry (0 for the others) and its permissions (ACL_READ, ACL_WRITE,
// ACL_EXECUTE).
struct Entry {
    acl_tag_t tag;
    unsigned id;
    int perms;
};

constexpr acl_perm_t kPerms[] = {ACL_READ, ACL_WRITE, ACL_EXECUTE};

// The entries that the mask applies to.
bool masked(acl_tag_t tag) { return tag == ACL_USER || tag == ACL_GROUP_OBJ || tag == ACL_GROUP; }

// A list as entries, in the order in which a list keeps them (by tag,
// then by user or group), which the kernel expects.
class Entries {
public:
    // Reads `acl`. Returns false, with errno set, when it cannot be read.
    bool read(acl_t acl) {
        entries_.clear();
        acl_entry_t entry;
        for (int which = ACL_FIRST_ENTRY;; which = ACL_NEXT_ENTRY) {
            const int got = acl_get_entry(acl, which, &entry);
            if (got == 0) return true;
            acl_permset_t permset;
            Entry e{};
            if (got < 0 || acl_get_tag_type(entry, &e.tag) != 0 || acl_get_permset(entry, &permset) != 0)
                return false;
            for (acl_perm_t perm : kPerms) {
                const int has = acl_get_perm(permset, perm);
                if (has < 0) return false;
                if (has == 1) e.perms |= static_cast<int>(perm);
            }
            if (e.tag == ACL_USER || e.tag == ACL_GROUP) {
                void* qualifier = acl_get_qualifier(entry);
                if (qualifier == nullptr) return false;
                e.id = e.tag == ACL_USER ? *static_cast<uid_t*>(qualifier) : *static_cast<gid_t*>(qualifier);
                acl_free(qualifier);
            }
            entries_.push_back(e);
        }
    }

    // The list of these entries, null (with errno set) when it cannot be
    // made.
    Acl make() const {
        std::vector<Entry> sorted = entries_;
        std::sort(sorted.begin(), sorted.end(),
                  [](const Entry& a, const Entry& b) { return a.tag != b.tag ? a.tag < b.tag : a.id < b.id; });
        acl_t acl = acl_init(static_cast<int>(sorted.size()));
        if (acl == nullptr) return nullptr;
        for (const Entry& e : sorted) {
            acl_entry_t entry;
            acl_permset_t permset;
            const uid_t id = e.id;  // uid_t and gid_t are alike
            bool made = acl_create_entry(&acl, &entry) == 0 && acl_set_tag_type(entry, e.tag) == 0 &&
                        ((e.tag != ACL_USER && e.tag != ACL_GROUP) || acl_set_qualifier(entry, &id) == 0) &&
                        acl_get_permset(entry, &permset) == 0 && acl_clear_perms(permset) == 0;
            for (acl_perm_t perm : kPerms)
                if (made && (e.perms & static_cast<int>(perm)) != 0) made = acl_add_perm(permset, perm) == 0;
            if (!made || acl_set_permset(entry, permset) != 0) {
                const int error = errno;
                acl_free(acl);
                errno = error;
                return nullptr;
            }
        }
        return Acl(acl);
    }

    Entry* find(acl_tag_t tag, unsigned id = 0) {
        for (Entry& e : entries_)
            if (e.tag == tag && e.id == id) return &e;
        return nullptr;
    }
    int perms(acl_tag_t tag, unsigned id = 0) {
        const Entry* e = find(tag, id);
        return e != nullptr ? e->perms : 0;
    }
    void set(acl_tag_t tag, unsigned id, int perms) {
        if (Entry* e = find(tag, id)) {
            e->perms = perms;
        } else {
            entries_.push_back({tag, id, perms});
        }
    }
    void drop(acl_tag_t tag, unsigned id) {
        std::erase_if(entries_, [&](const Entry& e) { return e.tag == tag && e.id == id; });
    }

    // The mask's permissions, or -1 where the list has no mask.
    int mask() {
        const Entry* e = find(ACL_MASK);
        return e != nullptr ? e->perms : -1;
    }
    // What an entry lets its user or group do, the mask taken into account.
    int effective(const Entry& e) {
        const int m = mask();
        return masked(e.tag) && m >= 0 ? e.perms & m : e.perms;
    }
    // Reduces every entry under the mask to what the mask lets it have.
    void reduceToEffective() {
        const int m = mask();
        if (m < 0) return;
        for (Entry& e : entries_)
            if (masked(e.tag)) e.perms &= m;
    }
    // Sets the mask to what the entries under it let, where the list has
    // named entries or had a mask.
    void maskAgain() {
        int all = 0;
        bool named = false;
        for (const Entry& e : entries_) {
            if (masked(e.tag)) all |= e.perms;
            named = named || e.tag == ACL_USER || e.tag == ACL_GROUP;
        }
        if (named || find(ACL_MASK) != nullptr) set(ACL_MASK, 0, all);
    }

    std::vector<Entry>& all() { return entries_; }

private:
    std::vector<Entry> entries_;
};

// Carries the access of the owner and group of `model` over to the new
// file's owner `uid` and group `gid`, where they differ (see the top of
// this file).
void carryOver(Entries& list, const Target& model, uid_t uid, gid_t gid) {
    const uid_t oldOwner = model.st.st_uid;
    const gid_t oldGroup = model.st.st_gid;
    const bool ownerMoves = uid != oldOwner, groupMoves = gid != oldGroup;
    const int owner = list.perms(ACL_USER_OBJ);
    int group = 0, common = list.perms(ACL_OTHER), named = -1;
    for (const Entry& e : list.all()) {
        if (e.tag == ACL_GROUP_OBJ || (e.tag == ACL_GROUP && e.id == oldGroup)) group |= list.effective(e);
        if (e.tag == ACL_GROUP_OBJ || e.tag == ACL_GROUP) common &= list.effective(e);
        if (e.tag == ACL_GROUP && e.id == gid) named = list.effective(e);
    }
    const int fresh = named >= 0 ? named : common;
    // The old mask stays where it lets the new entries under it all they
    // carry; otherwise the entries are reduced under it first, and it is
    // worked out anew.
    const int wanted = (ownerMoves ? owner : 0) | (groupMoves ? group | fresh : 0);
    const int oldMask = list.mask();
    const bool widens = oldMask < 0 || (wanted & ~oldMask) != 0;
    if (widens) list.reduceToEffective();
    if (ownerMoves) {
        list.drop(ACL_USER, uid);
        list.set(ACL_USER_OBJ, 0, model.callerMay);
        list.set(ACL_USER, oldOwner, owner);
    }
    if (groupMoves) {
        list.drop(ACL_GROUP, gid);
        list.set(ACL_GROUP_OBJ, 0, fresh);
        list.set(ACL_GROUP, oldGroup, group);
    }
    if (widens) list.maskAgain();
}

// Adds read to each entry that lets write, after reducing the entries
// under the mask to what it lets them have.
void addReadWhereWrite(Entries& list) {
    list.reduceToEffective();
    for (Entry& e : list.all())
        if ((e.perms & ACL_WRITE) != 0) e.perms |= ACL_READ;
    list.maskAgain();
}

// The list that a new file of kind `file`, whose owner is `uid` and group
// `gid`, gets of `model`: the registry file's list (or the plain list of
// its permission bits where its file system takes none), carried over to
// a new owner or group, with read added for a lock file. Null, with errno
// set, when it cannot be made.
Acl listFor(const Target& model, NewFile file, uid_t uid, gid_t gid) {
    const bool kept = uid == model.st.st_uid && gid == model.st.st_gid;
    Acl base(model.acl != nullptr ? acl_dup(model.acl.get()) : acl_from_mode(model.st.st_mode & 0777));
    if (base == nullptr || (kept && file == NewFile::replacement)) return base;
    Entries list;
    if (!list.read(base.get())) return nullptr;
    if (!kept) carryOver(list, model, uid, gid);
    if (file == NewFile::lock) addReadWhereWrite(list);
    return list.make();
}

// The permission bits of a new file of kind `file` of a registry file of
// mode `mode`: its own, and for the lock file the read bit added to each
// class that has the write bit.
mode_t modeFor(NewFile file, mode_t mode) {
    mode &= 0777;
    return file == NewFile::lock ? mode | ((mode & 0222) << 1) : mode;
}

// Gives the file open as `fd` the list `list` or, where neither file
// system takes lists (`model` has none, and the new file's takes none
// either), the permission bits `mode`. Sets `listed` for a list. Returns
// false, with `what` and errno set, when neither can be set.
bool setAccess(int fd, const Target& model, acl_t list, mode_t mode, bool& listed, const char*& what) {
    const int injected = injectedFailure("acl_set_fd");
    if (injected == 0 && acl_set_fd(fd, list) == 0) {
        listed = true;
        return true;
    }
    if (injected != 0) errno = injected;
    what = "access control list";
    if (model.acl != nullptr || errno != EOPNOTSUPP) return false;
    what = "mode";
    return ::fchmod(fd, mode) == 0;
}

}  // namespace

bool readAccess(const std::string& path, Target& target, std::string& problem) {
    acl_t got = nullptr;
    int error = injectedFailure("acl_get_file");
    if (error == 0) {
        got = acl_get_file(path.c_str(), ACL_TYPE_ACCESS);
        error = errno;
    }
    target.acl.reset(got);
    if (got == nullptr && error != EOPNOTSUPP) {
        problem = std::string("cannot read the access control list: ") + std::strerror(error);
        return false;
    }
    target.callerMay = 0;
    for (const int how : {R_OK, W_OK, X_OK})
        if (::faccessat(AT_FDCWD, path.c_str(), how, AT_EACCESS) == 0) target.callerMay |= how;
    static_assert(R_OK == ACL_READ && W_OK == ACL_WRITE && X_OK == ACL_EXECUTE);
    return true;
}

bool giveAccess(int fd, const std::string& name, const Target& model, NewFile file, Given& given,
                const char*& what) {
    given = {};
    if (::fchown(fd, model.st.st_uid, model.st.st_gid) != 0) {
        given.ownerError = errno;
        if (::fchown(fd, static_cast<uid_t>(-1), model.st.st_gid) != 0) given.groupError = errno;
    }
    setupStep(name, "owned");
    struct stat now {};
    what = "access control list";
    if (::fstat(fd, &now) != 0) return false;
    const Acl list = listFor(model, file, now.st_uid, now.st_gid);
    if (list == nullptr) return false;
    const mode_t mode = modeFor(file, model.st.st_mode);
    if (setAccess(fd, model, list.get(), mode, given.listed, what)) return true;
    // A caller that may give files away (CAP_CHOWN) but not set the access
    // of other users' files (CAP_FOWNER) takes the file back to set it,
    // then gives it away again.
    const int refused = errno;
    const uid_t caller = ::geteuid();
    if (refused != EPERM || now.st_uid == caller) return false;
    if (::fchown(fd, caller, static_cast<uid_t>(-1)) != 0) {
        errno = refused;
        return false;
    }
    const bool set = setAccess(fd, model, list.get(), mode, given.listed, what);
    const int error = errno;
    if (::fchown(fd, now.st_uid, static_cast<uid_t>(-1)) != 0) {
        what = "owner";
        return false;
    }
    errno = error;
    return set;
}

std::vector<std::string> ownershipLost(const struct stat& made, const struct stat& replaced, const Given& given) {
    std::vector<std::string> warnings;
    const std::string kept = "; the access control list keeps its access in a named entry";
    if (made.st_uid != replaced.st_uid) {
        std::string warning = "owner " + userText(replaced.st_uid) + " becomes " + userText(made.st_uid);
        if (given.ownerError != 0 && given.ownerError != EPERM)
            warning += std::string(": ") + std::strerror(given.ownerError);
        if (given.listed) warning += kept;
        warnings.push_back(std::move(warning));
    }
    if (made.st_gid != replaced.st_gid) {
        std::string warning = "group " + groupText(replaced.st_gid) + " becomes " + groupText(made.st_gid);
        if (given.groupError == EPERM) {
            warning += ": the caller is not a member of " + groupShort(replaced.st_gid);
        } else if (given.groupError != 0) {
            warning += std::string(": ") + std::strerror(given.groupError);
        }
        if (given.listed) warning += kept;
        warnings.push_back(std::move(warning));
    }
    return warnings;
}

std::string lockedOut(const struct stat& made, const struct stat& registry, const Given& given) {
    if (given.listed || (made.st_mode & S_IROTH) != 0) return "";
    std::vector<std::string> who;
    // Root takes any lock.
    if (made.st_uid != registry.st_uid && registry.st_uid != 0 && (registry.st_mode & S_IWUSR) != 0)
        who.push_back("the registry file's owner, " + userText(registry.st_uid) + ",");
    if (made.st_gid != registry.st_gid && (registry.st_mode & S_IWGRP) != 0)
        who.push_back("the members of the registry file's group, " + groupText(registry.st_gid) + ",");
    if (who.empty()) return "";
    return "belongs to " + userText(made.st_uid) + " and group " + groupText(made.st_gid) + ": " + who.front() +
           (who.size() == 2 ? " and " + who.back() : "") +
           " may write it but may not be able to take its lock; root can give the lock file the registry file's "
           "owner and group (chown), or remove it while no save runs";
}

std::string userText(uid_t uid) { return withNumber(userName(uid), "uid", uid); }

std::string groupText(gid_t gid) { return withNumber(groupName(gid), "gid", gid); }

void setupStep(const std::string& path, const char* step) {
    if (const RegistryFileSetupHook hook = g_setupHook.load()) hook(path.c_str(), step);
}

}  // namespace winplat::detail

void winplat::setRegistryFileSetupHook(RegistryFileSetupHook hook) { detail::g_setupHook.store(hook); }
