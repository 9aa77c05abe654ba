// The attribute calculation module: its exports, and the contract between the
// module and a host.  The other headers of attrcalc/ refer to the sections
// below.
//
// The module is a shared library with five plain C exports (declared at the
// end of this file).  A host loads it, asks it for a calculation object and
// drives that object through IAttributeCalculation (IAttributeCalculation.h).
// The module calls back into the host through IAttributeCalcHost and the
// interfaces it hands out (IAttributeCalcHost.h), and during a method run
// through the builtins object (IMethodBuiltins.h).  Objects, texts and values
// are classes of the object library (ddlib/ddlib.h, libddlib.so).  The
// package's version: attrcalc/version.h.
//
// Building a host
// ---------------
// - C++20, as the module and the object library are built (g++ 12 on
//   Linux); the headers themselves need C++17 at least.
// - The object library's classes pass between host and module by pointer and
//   by reference, hold standard-library members (std::string, std::vector,
//   std::map, std::optional) and have inline operations.  Host, module and
//   object library must therefore share one C++ ABI: the same compiler
//   family, the same libstdc++ with its default ABI (the C++11 std::string),
//   exceptions and RTTI on.  Link the object library (libddlib.so.1) and
//   the C++ run time dynamically (no -static-libstdc++): the process then
//   holds one object library, which the module finds already loaded, and
//   one heap, and exceptions pass between host and module.
// - Objects are made with new on one side and deleted with delete on the
//   other, always through their virtual destructors.
// - A `long` in these interfaces is 64 bits wide but has 32-bit meaning: the
//   object library cuts it to its low 32 bits (ddlib.h).
// - Load the module with dlopen (RTLD_NOW | RTLD_LOCAL) and find each export
//   by name with dlsym; the PFN_ types below are their types.  The module
//   needs libddlib.so.1 and libwinplat.so.1 (the Windows stand-ins); its run
//   path finds them beside it or in the folder above it (installed, the
//   module is PREFIX/lib/attrcalc/XRVQNPB15030101.so and the libraries are
//   in PREFIX/lib).  Use the calculation and information objects
//   only through their interfaces: the module exports no other symbol, so
//   no dynamic_cast or typeid reaches its own classes.
//
// Lifecycle and call order
// ------------------------
//   1. Load the module.
//   2. GetAttributeCalculation: a new calculation object, owned by the host.
//      Several may exist at once; each is independent.
//   3. Init(host), once: the module keeps the host interface until Exit and
//      reads its one setting (the environment variable
//      DTM_WRITE_LOCK_RELEASE_CODE).  (A second Init: see below.)
//   4. DefineObjects(), once: the 865 objects go to the host's registry
//      (addObject), then the variables that each command transaction sends
//      and receives and the relations that depend on a variable's value.
//   5. Requests: any number of attribute, validity and execute requests, in
//      any order.
//   6. Exit(): the module drops the host interface; the host may destroy it
//      from then on.
//   7. Delete the calculation object (its virtual destructor): it frees its
//      own definitions and calls nothing of the host; the objects in the
//      host's registry are not touched.
//   8. Unload, once no object whose code lies in the module is left: every
//      calculation object and information object deleted.  Objects of the
//      object library stay valid after the unload, also those the module
//      made (their code lies in the object library).
//
// IsAvailable answers true in every state.  GetAttributeCalcDataCategory,
// GetInformation, DllRegisterServer and DllUnregisterServer need no
// calculation object.
//
// Out of this order:
// - A second Init, with or without Exit before it, replaces the host
//   interface (a null one: none, as after Exit) and reads the setting anew.
//   The definitions stay: DefineObjects, once completed, does not define
//   again, and requests go to the new host, whose registry must hold the
//   objects already (another calculation object can define them into it).
//   Before DefineObjects, the last host's registry receives the objects.
// - Init and Exit are called between requests, never from inside a host
//   operation that a request or DefineObjects of the same calculation object
//   called: the request under way would go on without its host.
// - DefineObjects before Init or after Exit does nothing; so does a call
//   after one that completed, and a call made from inside a running one (by
//   the host, from addObject).
// - DefineObjects counts as done only when it completed.  One that ends
//   early (an exception of the host or of memory allocation, which passes on
//   to the host, or a null answer of the host, which is reported) releases
//   the definitions it made, and the next call defines every object again:
//   the registry then receives objects that it may hold already from the
//   call that ended early, and replaces them.
// - A request before Init, before DefineObjects has completed or after Exit
//   runs no builder, rule or method: an attribute request returns the object
//   unchanged, a validity request answers false, ExecuteMethod answers -1.
//   An identifier of the wrong kind is still reported when the module has a
//   host (see Requests).
//
// Requests
// --------
// - The host passes one object of its registry: a copy of what addObject
//   received, or an object of the same class with the same definition.  The
//   module reads its identifier (getcDefinition().getID(), 1 to 865) and
//   hands `hostContext`, which it never interprets, back unchanged to every
//   host operation that it calls for the request.
// - Validity requests and ExecuteMethod are chosen by the identifier alone,
//   whatever the object's class: they read nothing of the object but its
//   definition (the identifier, the name for a report, a method's named
//   parameters).  An attribute request also needs the object's class to be
//   its identifier's kind (below), since it fills the object.
// - An attribute request (any of the eighteen CalculateAttributes
//   operations; they behave alike) fills the object it was given and returns
//   it: the same pointer, never a new object.  It sets every attribute from
//   scratch and ends with putAttributesAvailable(true); only a request that
//   completed marks the object available.  One that ends early (a null
//   answer, or an exception that passes through it) leaves the object with
//   putAttributesAvailable(false), whatever an earlier request had set, and
//   its attributes as far as they were set.  An identifier below 1 or above
//   865, or an object whose class is not its identifier's kind, comes back
//   unchanged without a report.
// - A validity request answers whether the variable, menu or method is valid
//   now.  An identifier that is not one of the operation's kind is reported
//   and answered false; a negative one is answered false without a report.
// - ExecuteMethod runs the method (see IMethodBuiltins.h) and answers its
//   result: what the builtins object's getResult answers at the end of the
//   run, which the module sets to -2 when the run was aborted.  It answers
//   -1 when the method cannot run: an identifier that is not a method's
//   (reported; a negative one without a report), no builtins object, or
//   input that the method cannot use (a named parameter that it needs, a
//   current value that it needs as a number, the module's setting), each
//   reported.  A method's arguments from the host
//   are the named parameters of the method object's definition
//   (getNamedParameters); only method_set_tab_entry reads one, the first.
// - A null object is answered like an identifier out of range: an attribute
//   request returns the null, a validity request answers false and
//   ExecuteMethod -1, each with the report it gives such an identifier.
// - Nothing of a request stays in the calculation object, so requests may
//   nest: a host operation may call back into the calculation object, for
//   example to calculate the attributes of an instance it returns.  Such a
//   nested request of the host holds what the host created in owners
//   (std::unique_ptr) until the host hands it over, so that an exception
//   passing through the nested request frees it.
//
// What the host answers
// ---------------------
// - Exceptions: the module catches nothing that the host or the allocator
//   throws, apart from the int that ends a method run (IMethodBuiltins.h).
//   The exception passes through the module unchanged to the host, after
//   everything that the request made or was given has been freed and the
//   object of an attribute request has been marked not available; the
//   calculation object stays usable.  Nothing crosses the C exports: they
//   catch every exception and answer null or an error code.
// - Null answers: a null from the host where the module needs an object (the
//   registry, a current value, a block or collection instance, a collection
//   member) ends the request cleanly at the first one: what it made is
//   freed, the null is reported once through the error log, and the request
//   answers the object as it stands (some attributes may be set, not marked
//   available), false from a validity request or -1 from ExecuteMethod.  A
//   request that the host makes of the calculation object while it answers
//   one of these operations (to calculate the instance it returns) is a
//   request of its own: ended so, it reports at its own end, and the
//   request that the operation serves ends with it when the answer comes
//   back, answered as above without a second report (so also a method's
//   attribute request whose CalculateMethodValidity ended so).  One failure
//   gives one report.  A gap within an object that the host did answer (a
//   member that stands for no variable) ends nothing: what depends on it is
//   left out.  A null error log means the report is dropped.  A report
//   that fails (getErrorLog or reportError throws, or memory runs out for
//   its text) passes its exception on to the host, and the request has
//   ended all the same: its object is marked not available, and a
//   DefineObjects so ended counts as not done.  A null builtins object
//   ends the method run before it begins (reported, -1).
// - Error reports are texts that begin with ":   0,  0 : " and go to the
//   error log's reportError; the module uses nothing that comes back.
// - Instances: getBlockInstance and getCollectionInstance answer an object
//   whose attributes the host has had calculated (a CalculateAttributes
//   request on a copy of the registered object).  The module copies a block
//   instance whole into the command's block attribute; a plain copy of a
//   block is answered without an error, but the commands' blocks then have
//   no type or number.  A collection instance must carry its member set
//   (each member's name, definition, description and help): the module
//   takes a menu item's texts from it, and getCollectionMember finds the
//   member in it.  A plain copy of a collection is not enough: it has no
//   member set.  getCollectionMember answers an object of which the module
//   reads only the definition; for a member that stands for no variable,
//   an object whose getDefinition() answers null (IAttributeCalcHost.h).
//
// Ownership
// ---------
// What the module hands the host:
// - The calculation object and the information object: the host's; delete
//   each before unloading the module.
// - The object given to addObject and the arguments of putRequestVariables,
//   putReplyVariables and putDependentRelations: the module's, deleted right
//   after the call.  The host copies what it keeps (clone, copy
//   constructors) and keeps no pointer.
// - Definitions that the module passes to host operations (the variable of
//   getCurrentValue, the block of getBlockInstance, the method of
//   beginMethod, ...) and texts passed by reference: valid during the call.
// - The collection of a method's locals (putLocals): the builtins object's
//   once the call returns; a call that throws leaves it with the module.
// - The data-category table: the module's, valid while it is loaded.
// What the host hands the module:
// - The host interface given to Init: the host's, never deleted by the
//   module; it must live until Exit.  The registry and the error log: the
//   host's, asked for anew before each use, never kept or deleted.
// - What getBlockInstance, getCollectionInstance, getCollectionMember and
//   getCurrentValue return: a new object on the heap each time, owned by the
//   module from then on, which deletes it before the request returns.  It
//   must not be an object that the host keeps.
// - The builtins object from createMethodBuiltins: owned by the method run,
//   which deletes it to end the run, on every way out, before ExecuteMethod
//   returns.
// - The object of a request: stays the host's; the module fills it and
//   returns it.
//
// Texts
// -----
// A CStrPP holds single-byte text.  Every text the module gives (labels,
// helps, descriptions, units, formats, identity texts, error reports, the
// prompts, messages and options of a method run) is Windows-1252: bytes 0x80
// to 0x9F are that code page's characters (0x80 is the euro sign), not
// control characters.  Object names are ASCII.  Texts that the host gives
// the module (a current value that becomes a label, named parameters) are
// taken as Windows-1252 as well and passed on unchanged.
//
// A text for the user carries its languages in one CStrPP: the English text
// first, then sections introduced by "|de|", "|fr|", "|it|" and "|es|", in
// this order.  Any section may be missing (many texts have English and
// German only; unit symbols and makers' names are one text for all
// languages), and the text before a tag keeps its trailing blanks.  One
// method text marks its Spanish section with "|sp|".  Texts may hold line
// feeds.
//
// Threads
// -------
// The module starts no threads, takes no locks and keeps nothing per thread.
// Every call runs to its end on the caller's thread, and every host
// operation that it calls (registry, error log, builtins) is called on that
// thread; a method run waits for the user only inside the host's builtins
// operations.
//
// Calls into the module come from one thread at a time, for the whole
// module: its five exports and all its calculation and information objects
// together (two calculation objects are not used from two threads at once
// either).  A host that uses several threads serialises its calls (one lock
// around every call into the module).  Any thread may make the next call
// once the last one has returned, and objects may pass from thread to
// thread.  A call nested in another, from inside a host operation, runs on
// the same thread and is allowed; while a call waits inside a host operation
// (a method run's prompt), other threads still wait.  (The calculation
// objects share no writable state of the module, but they share the object
// library, whose call trace (a test facility) is one for the process, and
// Init reads the process environment; nothing in the module is guarded, and
// the module promises no more than this.)
#pragma once

#include <cstdint>

#include "attrcalc/IAttributeCalculation.h"
#include "attrcalc/IDeviceInformation.h"
#include "attrcalc/version.h"

// The exports.  The numbers in brackets are their export ordinals, kept as
// documentation: ELF has none.
extern "C" {
// [3] Creates the module's registry key with its values.  0 on success, a
// non-zero error code (0x80040201) when the registry cannot be written.
// The key names the module's whole path: when the module cannot know it
// whole, nothing is written and the answer is ATTRCALC_E_PATH_TOO_LONG
// (0x800700CE, the system's error for a file name that is too long) or,
// with no path at all, 0x80040201.
std::int32_t DllRegisterServer(void);
// [4] Deletes the module's registry key.  0 on success (also when the key
// does not exist), 0x80040201 when the registry cannot be reached.
std::int32_t DllUnregisterServer(void);
// [5] Writes the address of the table of 866 two-byte data categories,
// indexed by object identifier, and the count 866.  A null output pointer
// is ignored.  The table stays valid while the module is loaded.
void GetAttributeCalcDataCategory(const std::uint16_t** table, int* count);
// [6] A new calculation object, owned by the caller (null when memory runs
// out).
IAttributeCalculation* GetAttributeCalculation(void);
// [7] A new information object, owned by the caller (null when memory runs
// out).
IDeviceInformation* GetInformation(void);
}

using PFN_DllRegisterServer = std::int32_t (*)(void);
using PFN_DllUnregisterServer = std::int32_t (*)(void);
using PFN_GetAttributeCalcDataCategory = void (*)(const std::uint16_t**, int*);
using PFN_GetAttributeCalculation = IAttributeCalculation* (*)(void);
using PFN_GetInformation = IDeviceInformation* (*)(void);

// 0x80040201: the module could not register or unregister itself.
constexpr std::int32_t ATTRCALC_SELFREG_E_CLASS = static_cast<std::int32_t>(0x80040201u);
// 0x800700CE: the module's path is too long to be known whole, so it did not
// register itself (error 206, a file name too long, as a result code).
constexpr std::int32_t ATTRCALC_E_PATH_TOO_LONG = static_cast<std::int32_t>(0x800700CEu);
