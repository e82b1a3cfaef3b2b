#include "syntax/SyntaxCatalogue.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

namespace {

using K = TAttributeKind;

// ---------------------------------------------------------------------------
// Keyword lists for Scintilla's lexers.

const char* const CppKeywords =
    "alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t "
    "char32_t class compl concept const consteval constexpr constinit const_cast continue co_await "
    "co_return co_yield decltype default delete do double dynamic_cast else enum explicit export "
    "extern false float for friend goto if inline int long mutable namespace new noexcept not "
    "not_eq nullptr operator or or_eq private protected public register reinterpret_cast requires "
    "return short signed sizeof static static_assert static_cast struct switch template this "
    "thread_local throw true try typedef typeid typename union unsigned using virtual void "
    "volatile wchar_t while xor xor_eq restrict _Bool _Complex";

const char* const JavaKeywords =
    "abstract assert boolean break byte case catch char class const continue default do double "
    "else enum extends final finally float for goto if implements import instanceof int interface "
    "long native new package private protected public return short static strictfp super switch "
    "synchronized this throw throws transient try void volatile while true false null var record";

const char* const CSharpKeywords =
    "abstract as base bool break byte case catch char checked class const continue decimal default "
    "delegate do double else enum event explicit extern false finally fixed float for foreach goto "
    "if implicit in int interface internal is lock long namespace new null object operator out "
    "override params private protected public readonly ref return sbyte sealed short sizeof "
    "stackalloc static string struct switch this throw true try typeof uint ulong unchecked unsafe "
    "ushort using virtual void volatile while var async await get set value yield partial where";

const char* const IdlKeywords =
    "abstract any attribute boolean case char const context custom default double enum exception "
    "factory false fixed float in inout interface local long module native Object octet oneway "
    "out private public raises readonly sequence short string struct supports switch true "
    "truncatable typedef union unsigned ValueBase valuetype void wchar wstring";

const char* const UnrealKeywords =
    "abstract array auto bool break button byte case class coerce collapsecategories config const "
    "continue default defaultproperties delegate dependson do edfindable editconst editinline "
    "else enum event exec expands extends false final float for foreach function global goto "
    "if ignores import int latent local localized name native new none nousercreate object "
    "optional out private protected reliable replication return self simulated singular state "
    "static string struct super switch transient true unreliable until var vector while within";

// Lower case: the case-insensitive C lexer compares lowered words.
const char* const RcKeywords =
    "accelerators alt auto3state autocheckbox autoradiobutton begin bitmap block caption characteristics "
    "checkbox class combobox control ctext cursor defpushbutton dialog dialogex discardable edittext "
    "end exstyle fileflags fileflagsmask fileos filesubtype filetype fileversion fixed font groupbox "
    "icon impure language listbox loadoncall ltext menu menuex menuitem messagetable moveable noinvert "
    "popup preload productversion pure pushbox pushbutton radiobutton rcdata rtext scrollbar separator "
    "shift state3 stringtable style textinclude value version versioninfo virtkey";

const char* const JavaScriptKeywords =
    "abstract async await boolean break byte case catch char class const continue debugger default "
    "delete do double else enum export extends false final finally float for function goto if "
    "implements import in instanceof int interface let long native new null of package private "
    "protected public return short static super switch synchronized this throw throws transient "
    "true try typeof undefined var void volatile while with yield";

const char* const PascalKeywords =
    "absolute abstract and array as asm assembler automated begin case cdecl class const "
    "constructor contains default deprecated destructor dispid dispinterface div do downto dynamic "
    "else end except export exports external far file final finalization finally for forward "
    "function goto if implementation implements in index inherited initialization inline "
    "interface is label library message mod name near nil not object of on or out overload "
    "override package packed pascal platform private procedure program property protected public "
    "published raise read readonly record register reintroduce repeat requires resourcestring "
    "safecall sealed set shl shr static stdcall stored strict string then threadvar to try type "
    "unit unsafe until uses var varargs virtual while with write writeonly xor";

const char* const VbKeywords =
    "addhandler addressof alias and andalso as boolean byref byte byval call case catch cbool cbyte "
    "cchar cdate cdec cdbl char cint class clng cobj const continue csbyte cshort csng cstr ctype "
    "cuint culng cushort date decimal declare default delegate dim directcast do double each else "
    "elseif end endif enum erase error event exit false finally for friend function get gettype "
    "global gosub goto handles if implements imports in inherits integer interface is isnot let "
    "lib like long loop me mod module mustinherit mustoverride mybase myclass namespace narrowing "
    "new next not nothing notinheritable notoverridable object of on operator option optional or "
    "orelse overloads overridable overrides paramarray partial private property protected public "
    "raiseevent readonly redim rem removehandler resume return sbyte select set shadows shared "
    "short single static step stop string structure sub synclock then throw to true try trycast "
    "typeof uinteger ulong ushort using variant wend when while widening with withevents "
    "writeonly xor";

const char* const VbScriptKeywords =
    "and call case class const dim do each else elseif empty end eqv erase error exit explicit "
    "false for function get goto if imp in is let loop mod new next not nothing null on option "
    "or private property public randomize redim rem resume select set step sub then to true "
    "until wend while with xor";

const char* const CobolAKeywords =
    "identification division environment data procedure section program-id author installation fd sd "
    "date-written date-compiled security configuration source-computer object-computer "
    "special-names input-output file-control i-o-control file working-storage local-storage "
    "linkage screen report declaratives end";

const char* const CobolBKeywords =
    "accept add alter call cancel close compute continue delete display divide else end-if "
    "end-perform end-read evaluate exit go goback if initialize inspect merge move multiply "
    "not open perform read release return rewrite search set sort start stop string subtract "
    "unstring until use varying when with write pic picture value values occurs redefines "
    "is to from by giving into using times thru through run upon";

const char* const EiffelKeywords =
    "alias all and as assign attached attribute check class convert create current debug deferred "
    "detachable do else elseif end ensure expanded export external false feature from frozen if "
    "implies inherit inspect invariant like local loop not note obsolete old once only or "
    "precursor redefine rename require rescue result retry select separate then true tuple "
    "undefine until variant void when xor";

const char* const FortranKeywords =
    "allocatable allocate assign backspace block call character close common complex continue "
    "data deallocate dimension do double else elseif end enddo endfile endif entry equivalence "
    "exit external format function go goto if implicit include integer intent intrinsic logical "
    "module namelist none open parameter pause pointer precision print private program public "
    "read real recursive return rewind save select stop subroutine target then type use while "
    "write";

const char* const KixKeywords =
    "? and beep big break call case cd cls color cookie1 copy debug del dim display do each else "
    "endfor endfunction endif endselect endwhile exit flushkb for function get gets global go "
    "gosub goto if include loop md next not on or password play quit rd redim return run select "
    "set setl setm settime shell sleep small until use while";

const char* const KixFunctions =
    "abs addkey addprinterconnection addprogramgroup addprogramitem asc ascan at backupeventlog box "
    "cdbl chr cint cleareventlog close comparefiletimes createobject cstr dectohex delkey "
    "delprinterconnection delprogramgroup delprogramitem deltree delvalue dir enumgroup enumipinfo "
    "enumkey enumlocalgroup enumvalue execute exist existkey expandenvironmentvars fix formatnumber "
    "freefilehandle getdiskspace getfileattr getfilesize getfiletime getfileversion getobject "
    "iif ingroup instr instrrev int isdeclared join kbhit keyexist lcase left len loadhive "
    "loadkey logevent logoff ltrim memorysize messagebox open readline readprofilestring readtype "
    "readvalue redirectoutput right rnd round rtrim savekey sendkeys sendmessage setascii "
    "setconsole setdefaultprinter setfileattr setfocus setoption setsystemstate settitle setwallpaper "
    "showprogramgroup shutdown sidtoname split srnd substr trim ubound ucase unloadhive val vartype "
    "vartypename writeline writeprofilestring writevalue";

const char* const KixMacros =
    "address build color comment cpu crlf csd curdir date day domain dos error fullname homedir "
    "homedrive homeshr hostname inwin ipaddress kix lanroot ldomain ldrive lm logonmode longhomedir "
    "lserver maxpwage mdayno mhz monthno month msecs pid primarygroup priv productsuite producttype "
    "pwage ras result rserver scriptdir scriptexe scriptname serror sid site startdir syslang "
    "ticks time tssession userid userlang wdayno wksta wuserid ydayno year";

const char* const PerlKeywords =
    "NULL __FILE__ __LINE__ __PACKAGE__ __DATA__ __END__ AUTOLOAD BEGIN CORE DESTROY END EQ GE GT "
    "INIT LE LT NE CHECK abs accept alarm and atan2 bind binmode bless caller chdir chmod chomp "
    "chop chown chr chroot close closedir cmp connect continue cos crypt dbmclose dbmopen defined "
    "delete die do dump each else elsif endgrent eof eq eval exec exists exit exp fcntl fileno "
    "flock for foreach fork format formline ge getc getppid glob gmtime goto grep gt hex if index "
    "int ioctl join keys kill last lc lcfirst le length link listen local localtime lock log "
    "lstat lt map mkdir my ne next no not oct open opendir or ord our pack package pipe pop pos "
    "print printf prototype push quotemeta rand read readdir readline redo ref rename require "
    "reset return reverse rewinddir rindex rmdir scalar seek select shift sin sleep sort splice "
    "split sprintf sqrt srand stat study sub substr symlink syscall system tell time tr truncate "
    "uc ucfirst umask undef unless unlink unpack unshift untie until use utime values vec wait "
    "waitpid wantarray warn while write xor";

const char* const PythonKeywords =
    "and as assert async await break class continue def del elif else except exec False finally "
    "for from global if import in is lambda None nonlocal not or pass print raise return True try "
    "while with yield";

const char* const TclKeywords =
    "after append array auto_execok auto_import auto_load auto_mkindex auto_qualify auto_reset "
    "bgerror binary break catch cd clock close concat continue dde default else elseif encoding "
    "eof error eval exec exit expr fblocked fconfigure fcopy file fileevent flush for foreach "
    "format gets glob global history if incr info interp join lappend lindex linsert list llength "
    "load lrange lreplace lsearch lset lsort namespace open package pid proc puts pwd read regexp "
    "regsub rename return scan seek set socket source split string subst switch tell time trace "
    "unknown unset update uplevel upvar variable vwait while";

const char* const TkKeywords =
    "bell bind bindtags button canvas checkbutton clipboard destroy entry event focus font frame "
    "grab grid image label labelframe listbox lower menu menubutton message option pack panedwindow "
    "place radiobutton raise scale scrollbar selection send spinbox text tk tk_chooseColor "
    "tk_getOpenFile tk_getSaveFile tk_messageBox tkwait toplevel winfo wm";

const char* const RubyKeywords =
    "__FILE__ __LINE__ BEGIN END alias and begin break case class def defined? do else elsif end "
    "ensure false for if in module next nil not or redo rescue retry return self super then true "
    "undef unless until when while yield";

const char* const BashKeywords =
    "alias ar asa awk banner basename bash bc bdiff break bunzip2 bzip2 cal calendar case cat cc cd "
    "chmod cksum clear cmp col comm compress continue cp cpio crypt csplit ctags cut date dc dd "
    "declare deroff dev df diff diff3 dircmp dirname do done du echo ed egrep elif else env esac "
    "eval ex exec exit expand export expr false fc fgrep fi file find fmt fold for function "
    "functions getconf getopt getopts grep gres hash head help history iconv id if in integer jobs "
    "join kill local lc let line ln logname look ls m4 mail mailx make man mkdir more mt mv newgrp "
    "nl nm nohup ntps od pack paste patch pathchk pax pcat perl pg pr print printf ps pwd read "
    "readonly red return rev rm rmdir sed select set sh shift size sleep sort spell split start "
    "stop strings strip stty sum suspend sync tail tar tee test then time times touch tr trap "
    "true tsort tty type typeset ulimit umask unalias uname uncompress unexpand uniq unpack unset "
    "until uudecode uuencode vi vim vpax wait wc whence which while who wpaste wstart xargs zcat";

const char* const ClipperKeywords =
    "accept all alternate announce append at average begin bell blank box call cancel case century "
    "clear close color commit confirm console continue copy count create date decimals declare "
    "default delete delimiters deleted device dir display do eject else elseif end endcase enddo "
    "endif endsequence endtext erase escape exact exclusive exit extended external field file "
    "filter find fixed for form format function get go gotop gobottom if index input intensity "
    "join key keyboard label list local locate loop margin memory memvar menu message next note "
    "off on order otherwise pack parameters path prompt private procedure public quit read recall "
    "recover reindex release rename replace request restore return run save say select sequence "
    "set skip softseek sort static store structure sum text total type typeahead unique unlock "
    "update use wait while with zap";

const char* const FoxproKeywords =
    "accept activate and append array average begin browse call cancel case clear close compile "
    "continue copy count create declare define delete dimension dir display do else endcase enddo "
    "endfor endfunc endif endproc endscan endtext endwith erase exit external for function gather "
    "go goto hide if index input insert join keyboard label list local locate loop lparameters "
    "menu modify move next not note on or otherwise pack parameters pop private procedure public "
    "push quit read recall reindex release rename replace report restore resume retry return "
    "save scan scatter seek select set show skip sort store sum text to top total type update "
    "use wait while with zap";

const char* const SqlKeywords =
    "absolute action add admin after aggregate alias all allocate alter and any are array as asc "
    "assertion at authorization before begin binary bit blob boolean both breadth by call cascade "
    "cascaded case cast catalog char character check class clob close collate collation column "
    "commit completion connect connection constraint constraints constructor continue corresponding "
    "create cross cube current current_date current_path current_role current_time "
    "current_timestamp current_user cursor cycle data date day deallocate dec decimal declare "
    "default deferrable deferred delete depth deref desc describe descriptor destroy destructor "
    "deterministic dictionary diagnostics disconnect distinct domain double drop dynamic each else "
    "end end-exec equals escape every except exception exec execute exists external false fetch "
    "first float for foreign found from free full function general get global go goto grant group "
    "grouping having host hour identity if ignore immediate in index indicator initialize initially "
    "inner inout input insert int integer intersect interval into is isolation iterate join key "
    "language large last lateral leading left less level like limit local localtime localtimestamp "
    "locator map match minute modifies modify module month names national natural nchar nclob new "
    "next no none not null numeric object of off old on only open operation option or order "
    "ordinality out outer output pad parameter parameters partial path postfix precision prefix "
    "preorder prepare preserve primary prior privileges procedure public read reads real recursive "
    "ref references referencing relative restrict result return returns revoke right role rollback "
    "rollup routine row rows savepoint schema scroll scope search second section select sequence "
    "session session_user set sets size smallint some space specific specifictype sql sqlexception "
    "sqlstate sqlwarning start state statement static structure system_user table temporary "
    "terminate than then time timestamp timezone_hour timezone_minute to trailing transaction "
    "translation treat trigger true under union unique unknown unnest update usage user using "
    "value values varchar variable varying view when whenever where with without work write year "
    "zone";

const char* const AsmInstructions =
    "aaa aad aam aas adc add and call cbw clc cld cli cmc cmp cmps cmpsb cmpsw cwd daa das dec div "
    "esc hlt idiv imul in inc int into iret ja jae jb jbe jc jcxz je jg jge jl jle jmp jna jnae jnb "
    "jnbe jnc jne jng jnge jnl jnle jno jnp jns jnz jo jp jpe jpo js jz lahf lds lea les lock "
    "lods lodsb lodsw loop loope loopne loopnz loopz mov movs movsb movsw mul neg nop not or out "
    "pop popf push pushf rcl rcr ret retf retn rol ror sahf sal sar sbb scas scasb scasw shl shr "
    "stc std sti stos stosb stosw sub test wait xchg xlat xlatb xor bound enter ins insb insw leave "
    "outs outsb outsw popa pusha pushw arpl lar lsl sgdt sidt sldt smsw str verr verw clts lgdt "
    "lidt lldt lmsw ltr bsf bsr bt btc btr bts cdq cmpsd cwde insd iretd iretdf iretf jecxz lfs "
    "lgs lodsd loopd looped loopned loopnzd loopzd lss movsd movsx movzx outsd popad popfd pushad "
    "pushd pushfd scasd seta setae setb setbe setc sete setg setge setl setle setna setnae setnb "
    "setnbe setnc setne setng setnge setnl setnle setno setnp setns setnz seto setp setpe setpo "
    "sets setz shld shrd stosd bswap cmpxchg invd invlpg wbinvd xadd cpuid rdtsc syscall sysenter";

const char* const AsmFpu =
    "f2xm1 fabs fadd faddp fbld fbstp fchs fclex fcom fcomp fcompp fdecstp fdisi fdiv fdivp fdivr "
    "fdivrp feni ffree fiadd ficom ficomp fidiv fidivr fild fimul fincstp finit fist fistp fisub "
    "fisubr fld fld1 fldcw fldenv fldl2e fldl2t fldlg2 fldln2 fldpi fldz fmul fmulp fnclex fndisi "
    "fneni fninit fnop fnsave fnstcw fnstenv fnstsw fpatan fprem fptan frndint frstor fsave fscale "
    "fsqrt fst fstcw fstenv fstp fstsw fsub fsubp fsubr fsubrp ftst fwait fxam fxch fxtract fyl2x "
    "fyl2xp1 fsin fcos fsincos fucom fucomp fucompp";

const char* const AsmRegisters =
    "ah al ax bh bl bp bx ch cl cr0 cr2 cr3 cr4 cs cx dh di dl dr0 dr1 dr2 dr3 dr6 dr7 ds dx eax "
    "ebp ebx ecx edi edx es esi esp fs gs si sp ss st tr3 tr4 tr5 tr6 tr7 rax rbx rcx rdx rsi rdi "
    "rbp rsp r8 r9 r10 r11 r12 r13 r14 r15";

const char* const AsmDirectives =
    ".186 .286 .286c .286p .287 .386 .386c .386p .387 .486 .486p .8086 .8087 .alpha .break .code "
    ".const .continue .cref .data .data? .dosseg .else .elseif .endif .endw .err .exit .fardata "
    ".if .lall .list .model .nocref .nolist .radix .repeat .sall .seq .stack .startup .until "
    ".while .xall .xcref .xlist align assume byte catstr comm comment db dd df dosseg dq dt dup "
    "dw dword echo else elseif end endif endm endp ends eq equ even exitm extern externdef extrn "
    "for forc fword ge goto group gt high highword if ifb ifdef ifdif ifdife ifdifi ife ifidn "
    "ifidni ifnb ifndef include includelib instr invoke irp irpc label le length lengthof local "
    "low lowword lroffset lt macro mask mod ne offset opattr option org page popcontext proc "
    "proto ptr public purge pushcontext qword real10 real4 real8 record repeat rept sbyte sdword "
    "seg segment short size sizeof sizestr struc struct substr subtitle subttl sword tbyte "
    "textequ this title type typedef union while width word";

const char* const StKeywords =
    "action and by case configuration constant do else elsif end_action end_case "
    "end_configuration end_for end_function end_function_block end_if end_program end_repeat "
    "end_resource end_step end_struct end_transition end_type end_var end_while exit for from "
    "function function_block if mod not of on or program read_only read_write repeat resource "
    "retain return step struct task then to transition type until using var var_access "
    "var_config var_external var_global var_in_out var_input var_output var_temp while with xor "
    "true false";

const char* const StTypes =
    "any any_bit any_date any_derived any_elementary any_int any_magnitude any_num any_real "
    "any_string bool byte date date_and_time dint dt dword int lint lreal lword real sint string "
    "time time_of_day tod udint uint ulint usint word wstring";

const char* const SmlKeywords =
    "abstype and andalso as case datatype do else end eqtype exception fn fun functor handle if in "
    "include infix infixr let local nonfix of op open orelse raise rec sharing sig signature "
    "struct structure then type val where while with withtype";

const char* const HaskellKeywords =
    "case class data default deriving do else foreign if import in infix infixl infixr instance "
    "let module newtype of then type where forall mdo family role pattern qualified as hiding";

const char* const InnoSections =
    "code components custommessages dirs files icons ini installdelete langoptions languages "
    "messages registry run setup tasks types uninstalldelete uninstallrun";

const char* const InnoKeywords =
    "allowcancelduringinstall allownoicons allowrootdirectory allowuncpath alwaysrestart "
    "alwaysshowcomponentslist alwaysshowdironreadypage alwaysshowgrouponreadypage "
    "alwaysusepersonalgroup appcomments appcontact appcopyright appid appmodifypath appmutex appname "
    "apppublisher apppublisherurl appreadmefile appsupporturl appupdatesurl appvername appversion "
    "architecturesallowed architecturesinstallin64bitmode backcolor backcolor2 backcolordirection "
    "changesassociations changesenvironment compression createappdir createuninstallregkey "
    "defaultdirname defaultgroupname defaultuserinfoname direxistswarning disabledirpage "
    "disablefinishedpage disableprogramgrouppage disablereadymemo disablereadypage "
    "disablestartupprompt enablerinstall extradiskspacerequired infoafterfile infobeforefile "
    "licensefile minversion onlybelowversion outputbasefilename outputdir password privilegesrequired "
    "setupiconfile solidcompression sourcedir uninstalldisplayicon uninstallfilesdir versioninfoversion "
    "wizardimagefile wizardsmallimagefile";

const char* const InnoParameters =
    "afterinstall attribs beforeinstall check comment components copymode description destdir "
    "destname excludes extradiskspacerequired filename flags fontinstall groupdescription hotkey "
    "iconfilename iconindex infoafterfile infobeforefile key languages licensefile messagesfile "
    "minversion name onlybelowversion parameters permissions root runonceid section source "
    "statusmsg string subkey tasks type types valuedata valuename valuetype workingdir";

const char* const InnoPreprocessor =
    "append define dim else emit elif endif endsub error expr file for if ifdef ifexist ifndef "
    "ifnexist include insert pragma sub undef";

const char* const InnoPascal =
    "and begin break case const continue do downto else end except finally for function if not of "
    "or procedure repeat then to try type until uses var while with";

const char* const BaanKeywords =
    "alike all and array as asc at avg base based between boolean both break bset buffer by call "
    "case cast chart clear clearunref common const continue count cross current_date "
    "current_timestamp date date.num date.to.num day dbsinit debug default define delete deleteempty "
    "desc distinct do domain double dump else empty end endcase enddelete endfor endfunctionusage "
    "endif endselect endwhile eq escape exists extern false fatal fetching field first fixed for "
    "from full function functionusage ge global goto group gt having hint hours if in include index "
    "inner input inrange integer is join label last leading le like long lt max mb menu min minutes "
    "mod months ne no nodebug not notransactions nowarnings null on or order outer path pi prepared "
    "print prompt question raw real ref reference repeat retry return right rows select selectbind "
    "selectdo selectempty selecteos selecterror set setunref size skip static step sticky stop "
    "string strip subhint sum table text_content then timestamp to trailing trim true union unref "
    "until update used using validate void wait warnings when where while with";

const char* const AblKeywords =
    "accumulate add all and any as ascending assign at available avg before begins break buffer by "
    "can-find case catch class compile connected constructor copy-lob count create current "
    "current-changed dataset decimal define delete descending destructor dictionary disable "
    "disconnect display do down each else empty enable end entry error event exclusive-lock except "
    "export false fields find finally first for form format frame from function get go-on "
    "handle hide if import in index input insert integer interface into is last leave like "
    "locked logical longchar message method new next no no-error no-lock not now of on open or "
    "otherwise output page parameter prev private procedure protected public publish put quit "
    "raw-transfer readkey release repeat return run save scroll set share-lock show skip "
    "subscribe super table temp-table then this-object to transaction trigger true undo unique "
    "unsubscribe update use using validate value view when where while with work-table yes";

const char* const ModulaKeywords =
    "AND ANY ARRAY AS BEGIN BITS BRANDED BY CASE CONST DIV DO ELSE ELSIF END EVAL EXCEPT EXCEPTION "
    "EXIT EXPORTS FINALLY FOR FROM GENERIC IF IMPORT IN INTERFACE LOCK LOOP METHODS MOD MODULE NOT "
    "OBJECT OF OR OVERRIDES PROCEDURE RAISE RAISES READONLY RECORD REF REPEAT RETURN REVEAL ROOT "
    "SET THEN TO TRY TYPE TYPECASE UNSAFE UNTIL UNTRACED VALUE VAR WHILE WITH";

const char* const ModulaReserved =
    "ABS ADR ADRSIZE BITSIZE BOOLEAN BYTESIZE CARDINAL CEILING CHAR DEC DISPOSE EXTENDED FALSE FIRST "
    "FLOAT FLOOR INC INTEGER ISTYPE LAST LONGCARD LONGINT LONGREAL LOOPHOLE MAX MIN MUTEX NARROW "
    "NEW NIL NULL NUMBER ORD REAL REFANY ROUND SUBARRAY TEXT TRUE TRUNC TYPECODE VAL WIDECHAR";

const char* const BatchKeywords =
    "assoc break call cd chdir cls color copy date del dir do echo else endlocal erase errorlevel "
    "exist exit for ftype goto if in md mkdir move not path pause popd prompt pushd rd rem ren "
    "rename rmdir set setlocal shift start time title type ver verify vol";

const char* const HtmlElements =
    "a abbr address area b base bdo blockquote body br button caption cite code col colgroup dd del "
    "dfn div dl dt em fieldset form h1 h2 h3 h4 h5 h6 head hr html i iframe img input ins kbd label "
    "legend li link map menu meta noscript object ol optgroup option p param pre q s samp script "
    "select small span strong style sub sup table tbody td textarea tfoot th thead title tr u ul var "
    "accept accesskey action align alt charset checked cite class cols colspan content coords data "
    "datetime defer dir disabled enctype for headers height href hreflang http-equiv id lang "
    "maxlength media method multiple name onblur onchange onclick onfocus onkeydown onkeyup onload "
    "onmousedown onmouseover onmouseup onsubmit readonly rel rows rowspan scope selected shape size "
    "span src start style tabindex target title type usemap value width";

// What HTML5 adds to the elements and attributes above.
const char* const Html5Elements =
    "article aside audio bdi canvas data datalist details dialog embed figcaption figure footer "
    "header hgroup main mark meter nav output picture progress rp rt ruby section slot source "
    "summary template time track video wbr "
    "async autocomplete autofocus autoplay contenteditable controls crossorigin default download "
    "draggable form hidden high integrity list loop low max min muted novalidate oninput open "
    "pattern placeholder poster preload required reversed sandbox sizes spellcheck srcdoc srcset "
    "step wrap";

const char* const WmlElements =
    "wml card template head meta access do go prev noop refresh onevent postfield setvar p br "
    "table tr td a anchor img timer input select option optgroup fieldset b big em i small strong "
    "u pre "
    "id class title newcontext ordered onenterforward onenterbackward ontimer type label name "
    "optional href method sendreferer enctype accept-charset value format emptyok size maxlength "
    "tabindex multiple iname ivalue align mode columns alt src localsrc vspace hspace width height "
    "path domain forua content http-equiv scheme";

const char* const PhpKeywords =
    "abstract and array as break callable case catch class clone const continue declare default "
    "die do echo else elseif empty enddeclare endfor endforeach endif endswitch endwhile eval exit "
    "extends final finally fn for foreach function global goto if implements include include_once "
    "instanceof insteadof interface isset list match namespace new or print private protected "
    "public readonly require require_once return static switch throw trait try unset use var "
    "while xor yield true false null";

const char* const CssProperties =
    "background background-attachment background-color background-image background-position "
    "background-repeat border border-bottom border-color border-left border-right border-style "
    "border-top border-width bottom clear clip color cursor display float font font-family "
    "font-size font-style font-variant font-weight height left letter-spacing line-height "
    "list-style list-style-image list-style-position list-style-type margin margin-bottom "
    "margin-left margin-right margin-top overflow padding padding-bottom padding-left "
    "padding-right padding-top position right text-align text-decoration text-indent "
    "text-transform top vertical-align visibility white-space width word-spacing z-index";

const char* const CssPseudoClasses =
    "active after before first first-child first-letter first-line focus hover lang left link "
    "right visited";

// What CSS3 adds: properties, pseudo-classes and pseudo-elements.
const char* const Css3Properties =
    "align-content align-items align-self animation animation-delay animation-direction "
    "animation-duration animation-name backface-visibility background-clip background-origin "
    "background-size border-radius border-image box-shadow box-sizing columns column-count "
    "column-gap filter flex flex-basis flex-direction flex-flow flex-grow flex-shrink flex-wrap "
    "gap grid grid-area grid-column grid-row grid-template-areas grid-template-columns "
    "grid-template-rows justify-content opacity order outline perspective resize text-overflow "
    "text-shadow transform transform-origin transition transition-delay transition-duration "
    "transition-property user-select word-wrap";

const char* const Css3PseudoClasses =
    "checked disabled empty enabled first-of-type focus-within invalid last-child last-of-type not "
    "nth-child nth-last-child nth-last-of-type nth-of-type only-child only-of-type optional "
    "read-only required root target valid";

const char* const Css3PseudoElements =
    "after backdrop before first-letter first-line marker placeholder selection";

// ---------------------------------------------------------------------------
// Rules of our own lexer, one per language Scintilla lacks.

const TLexerRules Vrml97Rules{
    .CaseSensitive = true,
    .LineComments = {"#"},
    .Keywords = "DEF USE PROTO EXTERNPROTO ROUTE TO IS TRUE FALSE NULL field eventIn eventOut "
                "exposedField inputOnly outputOnly inputOutput initializeOnly component "
                "PROFILE IMPORT EXPORT AS META",
    .SecondaryKeywords =
        "Anchor Appearance AudioClip Background Billboard Box Collision Color ColorInterpolator "
        "Cone Coordinate CoordinateInterpolator Cylinder CylinderSensor DirectionalLight "
        "ElevationGrid Extrusion Fog FontStyle Group ImageTexture IndexedFaceSet IndexedLineSet "
        "Inline LOD Material MovieTexture NavigationInfo Normal NormalInterpolator "
        "OrientationInterpolator PixelTexture PlaneSensor PointLight PointSet PositionInterpolator "
        "ProximitySensor ScalarInterpolator Script Shape Sound Sphere SphereSensor SpotLight "
        "Switch Text TextureCoordinate TextureTransform TimeSensor TouchSensor Transform Viewpoint "
        "VisibilitySensor WorldInfo Scene X3D",
    .SecondaryName = "Node",
};

const TLexerRules AwkRules{
    .CaseSensitive = true,
    .LineComments = {"#"},
    .Keywords = "BEGIN END break close continue delete do else exit for function getline if in "
                "next nextfile print printf return while",
    .SecondaryKeywords = "atan2 cos exp gensub gsub index int length log match rand sin split "
                         "sprintf sqrt srand sub substr system tolower toupper ARGC ARGV CONVFMT "
                         "ENVIRON FILENAME FNR FS NF NR OFMT OFS ORS RLENGTH RS RSTART SUBSEP",
    .SecondaryName = "Function",
    .ExtraWordChars = "",
};

const TLexerRules GwTelRules{
    .CaseSensitive = true,
    .LineComments = {"//"},
    .BlockComments = {{"/*", "*/"}},
    .Keywords = "and break case continue default do else endif exit for func function global "
                "if int local not or return script string switch var while",
    .SecondaryKeywords = "connect disconnect send receive wait waitfor timeout print input "
                         "open close read write",
    .SecondaryName = "Function",
};

const TLexerRules CacheRules{
    .CaseSensitive = false,
    .LineComments = {";", "//", "#;"},
    .BlockComments = {{"/*", "*/"}},
    .Escape = 0,
    .Keywords = "break catch close continue do else elseif for goto halt hang if job kill lock "
                "merge new open quit read return set tcommit throw trollback try tstart use view "
                "while write xecute zbreak zinsert zkill zload zprint zremove zsave ztrap zwrite "
                "class method classmethod property parameter index query storage",
    // Functions and special variables, with the abbreviations routines are full of.
    .SecondaryKeywords = "$ascii $case $char $data $extract $find $fnumber $get $increment "
                         "$justify $length $list $listbuild $listdata $listfind $listget "
                         "$listlength $listnext $listsame $listvalid $name $order $piece "
                         "$qlength $qsubscript $query $random $reverse $select $stack $text "
                         "$translate $view $zconvert $zdate $zdateh $zdatetime $zdatetimeh "
                         "$zstrip $ztime $ztimeh $zutil $horolog $io $job $key $storage $test "
                         "$tlevel $username $x $y $zerror $zhorolog $zname $zreference "
                         "$ztimestamp $zversion $ecode $estack $etrap "
                         "$a $c $d $e $f $fn $g $i $j $l $lb $ld $lf $lg $li $ll $ls $lv $n $o $p "
                         "$q $ql $qs $r $re $s $st $t $tr $v $zcvt $zd $zdh $zdt $zdth $zt $zth "
                         "$zu $h $k $tl $ze $zh $zn $zr $zts $zv $ec $es $et",
    .SecondaryName = "Function",
    .ExtraWordChars = "$%",
    .Commands = "b c d e f g h i j k l m n o q r s tc tro ts u v w x zb zi zk zl zp zr zs zw",
};

const TLexerRules SddRules{
    .CaseSensitive = false,
    .BlockComments = {{"{", "}"}},
    .Quotes = "'\"",
    .Escape = 0,
    .Keywords = "array binarydata block byte database date end endblock entry fields float "
                "integer key keys logical longint memo of owner partition primary secondary "
                "smallint string superblock table time timestamp type unique",
};

const TLexerRules Adsp21xxRules{
    .CaseSensitive = false,
    .LineComments = {"!"},
    .BlockComments = {{"{", "}"}},
    .Quotes = "\"'",
    .Keywords = "abs and ashift astat bit call clear clrbit dis do else ena if idle jump lshift "
                "modify nop norm not or pass pop push rti rts sat set setbit tglbit toggle "
                "tstbit until xor dm pm io read write of by ena dis sec_reg",
    .SecondaryKeywords = "ar af ax0 ax1 ay0 ay1 mr mr0 mr1 mr2 mf mx0 mx1 my0 my1 sr sr0 sr1 se "
                         "si sb i0 i1 i2 i3 i4 i5 i6 i7 m0 m1 m2 m3 m4 m5 m6 m7 l0 l1 l2 l3 l4 "
                         "l5 l6 l7 cntr mstat sstat icntl imask ifc rx0 rx1 tx0 tx1 "
                         ".module .endmod .var .const .init .global .external .entry .include",
    .SecondaryName = "Register",
    .ExtraWordChars = ".",
    .NumberPrefixes = "",
};

const TLexerRules Hc11Rules{
    .CaseSensitive = false,
    .LineComments = {";"},
    .FirstColumnComments = {"*"},
    .Quotes = "\"'",
    .Escape = 0,
    .Keywords = "aba abx aby adca adcb adda addb addd anda andb asl asla aslb asld asr asra asrb "
                "bcc bclr bcs beq bge bgt bhi bhs bita bitb ble blo bls blt bmi bne bpl bra brclr "
                "brn brset bset bsr bvc bvs cba clc cli clr clra clrb clv cmpa cmpb com coma comb "
                "cpd cpx cpy daa dec deca decb des dex dey eora eorb fdiv idiv inc inca incb ins "
                "inx iny jmp jsr ldaa ldab ldd lds ldx ldy lsl lsla lslb lsld lsr lsra lsrb lsrd "
                "mul neg nega negb nop oraa orab psha pshb pshx pshy pula pulb pulx puly rol rola "
                "rolb ror rora rorb rti rts sba sbca sbcb sec sei sev staa stab std stop sts stx "
                "sty suba subb subd swi tab tap tba test tpa tst tsta tstb tsx tsy txs tys wai "
                "xgdx xgdy",
    .SecondaryKeywords = "org equ fcb fcc fdb rmb end bsz zmb fill opt nam ttl page",
    .SecondaryName = "Directive",
    .NumberPrefixes = "$%@",
};

// Saturn assembler as HP's tools write it inside RPL sources.
const TLexerRules SaturnRules{
    .CaseSensitive = true,
    .FirstColumnComments = {"*"},
    .Keywords = "ABASE BSS CON DCON END EQU EXIT GOC GOLONG GONC GOSBVL GOSUB GOSUBL GOTO GOVLNG GOYES "
                "INTOFF INTON LOOP NIBASC NIBHEX REL RTI RTN RTNC RTNCC RTNNC RTNSC RTNSXM RTNYES SETDEC "
                "SETHEX SHUTDN SREQ CLRST CLRHST",
    .SecondaryKeywords = "A B C D D0 D1 P PC R0 R1 R2 R3 R4 ST HST RSTK IN OUT",
    .SecondaryName = "Register",
    .NumberPrefixes = "#",
    .RangeName = "SASM",
};

const TLexerRules Hp48Rules{
    .CaseSensitive = true,
    .LineComments = {"@"},
    .Escape = '\\',
    .Keywords = "IF THEN ELSE END CASE IFERR FOR NEXT START STEP DO UNTIL WHILE REPEAT "
                "\xC2\xAB \xC2\xBB << >> -> \xE2\x86\x92 STO RCL PURGE EVAL",
    .SecondaryKeywords = "DUP DROP SWAP OVER ROT PICK ROLL ROLLD DEPTH CLEAR SIN COS TAN ASIN "
                         "ACOS ATAN LN LOG EXP SQ ABS NEG INV IP FP MOD MIN MAX SIZE GET PUT "
                         "HEAD TAIL SUB ->STR STR-> ->LIST LIST-> DISP MSGBOX PROMPT INPUT WAIT",
    .SecondaryName = "Command",
    .ExtraWordChars = "<>-\xC2\xAB\xBB\xE2\x86\x92",
    .NumberPrefixes = "#",
    .RangeName = "RPL",
    .Embedded = &SaturnRules,
    .EnterEmbedded = "ASSEMBLE",
    .LeaveEmbedded = "RPL",
};

const TLexerRules GembaseRules{
    .CaseSensitive = false,
    .LineComments = {"!"},
    .Quotes = "\"'",
    .Escape = 0,
    .Keywords = "abort and begin_block begin_disable_trigger begin_row begin_window call case "
                "commit_transaction continue declare else else_if end_block end_case "
                "end_disable_trigger end_if end_row end_while end_window exit form from "
                "if in into menu_form not or perform procedure_form query_form report_form "
                "return rollback_transaction select set start_transaction then to where while",
    .SecondaryKeywords = "display enter field_value key_value list_item message prompt "
                         "print string_length substring to_number to_string upper lower",
    .SecondaryName = "Function",
    .ExtraWordChars = "$",
};

const TLexerRules ModelicaRules{
    .CaseSensitive = true,
    .LineComments = {"//"},
    .BlockComments = {{"/*", "*/"}},
    .Keywords = "algorithm and annotation block break class connect connector constant "
                "constrainedby der discrete each else elseif elsewhen encapsulated end enumeration "
                "equation expandable extends external false final flow for function if import "
                "impure in initial inner input loop model not operator or outer output package "
                "parameter partial protected public pure record redeclare replaceable return "
                "stream then true type when while within",
    .SecondaryKeywords = "Real Integer Boolean String abs sign sqrt sin cos tan exp log "
                         "time pre edge change reinit assert terminate",
    .SecondaryName = "Type",
};

const TLexerRules DfmRules{
    .CaseSensitive = false,
    .LineComments = {"//"},
    .BlockComments = {{"{", "}"}, {"(*", "*)"}},
    .Quotes = "'",
    .Escape = 0,
    .Keywords = "end false inherited inline item object true",
    .NumberPrefixes = "$",
};

const TLexerRules GalaxyRules{
    .CaseSensitive = false,
    .LineComments = {";"},
    .Keywords = "#galaxy #end a b c d e f g h i j l m n o p q r s t u v w x y z "
                "fleet group planet race ship battle bombing production cap col mat drive weapons "
                "shields cargo",
    .SecondaryKeywords = "@ order orders report turn password",
    .SecondaryName = "Identifier Keyword",
    .ExtraWordChars = "#@",
};

const TLexerRules MsgRules{
    .CaseSensitive = true,
    .BlockComments = {{"{", "}"}, {"(*", "*)"}},
    .Quotes = "'",
    .Escape = 0,
    .Keywords = "TSyn Tk IdentStart IDENTSTART KEYS ENDKEYS TOKENS ENDTOKENS CHARS ENDCHARS "
                "ENCLOSEDBY SAMPLESOURCE ENDSAMPLESOURCE SYMBOLS ENDSYMBOLS BEGINPROC ENDPROC "
                "KEYSMAP DEFAULT BOUNDARY EXTERNAL",
    .SecondaryKeywords = "MultiLine Hide",
    .SecondaryName = "Option",
};

const TLexerRules CpmRules{
    .CaseSensitive = false,
    .LineComments = {";"},
    .BlockComments = {{"{", "}"}},
    .Quotes = "\"'",
    .Escape = 0,
    .Keywords = "and begin begin_report define else end end_report endif endwhile for from "
                "function if include local not or print procedure report return select sort "
                "then until variable where while",
    .SecondaryKeywords = "abs chr date day len left lower mid month right round str time "
                         "trim upper val year",
    .SecondaryName = "System Function",
};

const TLexerRules LDrawRules{
    .CaseSensitive = false,
    .LineComments = {"//"},
    .Quotes = "",
    .Keywords = "FILE NOFILE STEP PAUSE WRITE PRINT CLEAR SAVE BFC CERTIFY NOCERTIFY CW CCW "
                "CLIP NOCLIP INVERTNEXT Name: Author: !LDRAW_ORG !LICENSE !HISTORY !CATEGORY "
                "!KEYWORDS !HELP !CMDLINE !COLOUR",
    .ExtraWordChars = "!:",
};

const TLexerRules DotRules{
    .CaseSensitive = false,
    .LineComments = {"//", "#"},
    .BlockComments = {{"/*", "*/"}},
    .Keywords = "digraph edge graph node strict subgraph",
    .SecondaryKeywords = "arrowhead arrowsize arrowtail bgcolor center color comment compound "
                         "dir fillcolor fixedsize fontcolor fontname fontsize group headlabel "
                         "height label labelangle layer margin nodesep ordering orientation "
                         "peripheries rank rankdir ranksep ratio rotate shape size splines "
                         "style taillabel weight width",
    .SecondaryName = "Attribute",
};

const TLexerRules PlainTextRules{
    .Quotes = "",
    .LinksOnly = true,
};

// ---------------------------------------------------------------------------
// Attributes of Scintilla's lexers (style numbers from SciLexer.h).

const std::vector<TStyleGroup> CppGroups{
    {"Comment", K::Comment, {1, 2, 3, 15, 17, 18, 23, 24}},
    {"Identifier", K::Identifier, {11}},
    {"Number", K::Number, {4}},
    {"Preprocessor", K::Preprocessor, {9}},
    {"Reserved Word", K::Keyword, {5}},
    {"Secondary Word", K::Keyword, {16, 19}},
    {"Space", K::Space, {0}},
    {"String", K::String, {6, 12, 13, 20, 21, 22}},
    {"Character", K::String, {7}},
    {"Regular Expression", K::String, {14}},
    {"Symbol", K::Symbol, {10}},
    {"UUID", K::Other, {8}},
};

const std::vector<TStyleGroup> PythonGroups{
    {"Comment", K::Comment, {1, 12}},
    {"Class Name", K::Identifier, {8}},
    {"Decorator", K::Preprocessor, {15}},
    {"Function Name", K::Identifier, {9}},
    {"Identifier", K::Identifier, {11}},
    {"Number", K::Number, {2}},
    {"Reserved Word", K::Keyword, {5}},
    {"Secondary Word", K::Keyword, {14}},
    {"Space", K::Space, {0}},
    {"String", K::String, {3, 4, 6, 7, 13, 16, 17, 18, 19}},
    {"Symbol", K::Symbol, {10}},
};

const std::vector<TStyleGroup> PerlGroups{
    {"Comment", K::Comment, {2}},
    {"Error", K::Error, {1}},
    {"Identifier", K::Identifier, {11}},
    {"Number", K::Number, {4}},
    {"Pod", K::Comment, {3, 31}},
    {"Pragma", K::Preprocessor, {9}},
    {"Regular Expression", K::String, {17, 18, 29, 54, 55, 66}},
    {"Reserved Word", K::Keyword, {5}},
    {"Space", K::Space, {0}},
    {"String", K::String, {6, 7, 19, 20, 22, 23, 24, 25, 26, 27, 28, 30, 43, 44, 57, 61, 62, 64, 65}},
    {"Symbol", K::Symbol, {8, 10}},
    {"Variable", K::Variable, {12, 13, 14, 15, 16}},
    {"Data Section", K::Other, {21}},
};

const std::vector<TStyleGroup> SqlGroups{
    {"Comment", K::Comment, {1, 2, 3, 13, 15, 17, 18}},
    {"Identifier", K::Identifier, {11, 23}},
    {"Number", K::Number, {4}},
    {"Reserved Word", K::Keyword, {5}},
    {"Secondary Word", K::Keyword, {16, 19, 20, 21, 22}},
    {"Space", K::Space, {0}},
    {"SQL*Plus", K::Preprocessor, {8, 9}},
    {"String", K::String, {6, 7}},
    {"Symbol", K::Symbol, {10, 24}},
};

const std::vector<TStyleGroup> BasicGroups{
    {"Comment", K::Comment, {1, 19, 20, 21, 22}},
    {"Constant", K::Other, {13}},
    {"Date", K::Other, {8}},
    {"Error", K::Error, {16}},
    {"Identifier", K::Identifier, {7}},
    {"Label", K::Other, {15}},
    {"Number", K::Number, {2, 17, 18}},
    {"Preprocessor", K::Preprocessor, {5}},
    {"Reserved Word", K::Keyword, {3, 10, 11, 12}},
    {"Space", K::Space, {0}},
    {"String", K::String, {4, 9}},
    {"Symbol", K::Symbol, {6}},
};

const std::vector<TStyleGroup> PropsGroups{
    {"Comment", K::Comment, {1}},
    {"Section", K::Keyword, {2}},
    {"Key", K::Identifier, {5}},
    {"Symbol", K::Symbol, {3}},
    {"Default Value", K::Other, {4}},
    {"Text", K::Space, {0}},
};

const std::vector<TStyleGroup> BatchGroups{
    {"Comment", K::Comment, {1}},
    {"Command", K::Keyword, {5}},
    {"Hide", K::Symbol, {4}},
    {"Key", K::Keyword, {2}},
    {"Label", K::Other, {3}},
    {"Space", K::Space, {0}},
    {"Symbol", K::Symbol, {7}},
    {"Variable", K::Variable, {6}},
};

const std::vector<TStyleGroup> LatexGroups{
    {"Comment", K::Comment, {4, 7}},
    {"Command", K::Keyword, {1}},
    {"Tag", K::Keyword, {2, 5}},
    {"Math", K::Other, {3, 6}},
    {"Option", K::Other, {11}},
    {"Short Command", K::Other, {9}},
    {"Special", K::Symbol, {10}},
    {"Verbatim", K::String, {8}},
    {"Error", K::Error, {12}},
    {"Text", K::Space, {0}},
};

const std::vector<TStyleGroup> PascalGroups{
    {"Assembler", K::Other, {14}},
    {"Character", K::String, {12}},
    {"Comment", K::Comment, {2, 3, 4}},
    {"Directive", K::Preprocessor, {5, 6}},
    {"Identifier", K::Identifier, {1}},
    {"Number", K::Number, {7, 8}},
    {"Reserved Word", K::Keyword, {9}},
    {"Space", K::Space, {0}},
    {"String", K::String, {10, 11}},
    {"Symbol", K::Symbol, {13}},
};

const std::vector<TStyleGroup> RubyGroups{
    {"Class Name", K::Identifier, {8, 15}},
    {"Comment", K::Comment, {2, 3}},
    {"Error", K::Error, {1}},
    {"Function Name", K::Identifier, {9}},
    {"Identifier", K::Identifier, {11}},
    {"Number", K::Number, {4}},
    {"Regular Expression", K::String, {12, 27}},
    {"Reserved Word", K::Keyword, {5, 29}},
    {"Space", K::Space, {0}},
    {"String", K::String, {6, 7, 18, 20, 21, 22, 23, 24, 25, 26, 28}},
    {"Symbol", K::Symbol, {10}},
    {"Ruby Symbol", K::Other, {14}},
    {"Variable", K::Variable, {13, 16, 17}},
    {"Data Section", K::Other, {19}},
};

const std::vector<TStyleGroup> EiffelGroups{
    {"Character", K::String, {5}},
    {"Comment", K::Comment, {1}},
    {"Identifier", K::Identifier, {7}},
    {"Number", K::Number, {2}},
    {"Reserved Word", K::Keyword, {3}},
    {"Space", K::Space, {0}},
    {"String", K::String, {4, 8}},
    {"Symbol", K::Symbol, {6}},
};

const std::vector<TStyleGroup> TclGroups{
    {"Comment", K::Comment, {1, 2, 20, 21}},
    {"Expand", K::Other, {11}},
    {"Identifier", K::Identifier, {7}},
    {"Number", K::Number, {3}},
    {"Option", K::Other, {10}},
    {"Reserved Word", K::Keyword, {12}},
    {"Secondary Word", K::Keyword, {13, 14, 15, 16, 17, 18, 19}},
    {"Space", K::Space, {0}},
    {"String", K::String, {4, 5}},
    {"Symbol", K::Symbol, {6}},
    {"Variable", K::Variable, {8, 9}},
};

const std::vector<TStyleGroup> FortranGroups{
    {"Comment", K::Comment, {1}},
    {"Continuation", K::Symbol, {14}},
    {"Identifier", K::Identifier, {7}},
    {"Intrinsic", K::Keyword, {9, 10}},
    {"Label", K::Other, {13}},
    {"Number", K::Number, {2}},
    {"Preprocessor", K::Preprocessor, {11}},
    {"Reserved Word", K::Keyword, {8}},
    {"Space", K::Space, {0}},
    {"String", K::String, {3, 4, 5}},
    {"Symbol", K::Symbol, {6, 12}},
};

const std::vector<TStyleGroup> CssGroups{
    {"Attribute", K::Other, {16}},
    {"Class", K::Identifier, {2}},
    {"Comment", K::Comment, {9}},
    {"Directive", K::Preprocessor, {12, 22}},
    {"Id", K::Identifier, {10}},
    {"Important", K::Keyword, {11}},
    {"Property", K::Keyword, {6, 15, 17, 19}},
    {"Pseudo-class", K::Other, {3, 18, 20, 21}},
    {"Space", K::Space, {0}},
    {"String", K::String, {13, 14}},
    {"Symbol", K::Symbol, {5}},
    {"Tag", K::Keyword, {1}},
    {"Undefined Property", K::Identifier, {4, 7}},
    // The lexer gives a number in a value no style of its own.
    {"Value", K::Other, {8}},
    {"Variable", K::Variable, {23}},
};

const std::vector<TStyleGroup> AblGroups{
    {"Block", K::Keyword, {8, 9}},
    {"Character", K::String, {4}},
    {"Comment", K::Comment, {10, 12}},
    {"Identifier", K::Identifier, {7}},
    {"Number", K::Number, {1}},
    {"Preprocessor", K::Preprocessor, {5}},
    {"Reserved Word", K::Keyword, {2}},
    {"Space", K::Space, {0}},
    {"String", K::String, {3}},
    {"Symbol", K::Symbol, {6}},
    {"Task Marker", K::Other, {11}},
};

const std::vector<TStyleGroup> BaanGroups{
    {"Comment", K::Comment, {1, 2}},
    {"Definition", K::Other, {18, 19, 21, 22, 23, 24}},
    {"Function", K::Keyword, {10, 11, 12, 13, 14, 15, 16, 17, 20}},
    {"Identifier", K::Identifier, {8}},
    {"Number", K::Number, {3}},
    {"Preprocessor", K::Preprocessor, {6}},
    {"Reserved Word", K::Keyword, {4}},
    {"Space", K::Space, {0}},
    {"String", K::String, {5, 9}},
    {"Symbol", K::Symbol, {7}},
};

const std::vector<TStyleGroup> AsmGroups{
    {"Comment", K::Comment, {1, 11, 15}},
    {"Directive", K::Preprocessor, {9, 10}},
    {"Identifier", K::Identifier, {5}},
    {"Instruction", K::Keyword, {6, 7, 14}},
    {"Number", K::Number, {2}},
    {"Register", K::Keyword, {8}},
    {"Space", K::Space, {0}},
    {"String", K::String, {3, 12, 13}},
    {"Symbol", K::Symbol, {4}},
};

const std::vector<TStyleGroup> KixGroups{
    {"Comment", K::Comment, {1, 10}},
    {"Function", K::Keyword, {8}},
    {"Identifier", K::Identifier, {31}},
    {"Macro", K::Variable, {6}},
    {"Number", K::Number, {4}},
    {"Reserved Word", K::Keyword, {7}},
    {"Space", K::Space, {0}},
    {"String", K::String, {2, 3}},
    {"Symbol", K::Symbol, {9}},
    {"Variable", K::Variable, {5}},
};

const std::vector<TStyleGroup> BashGroups{
    {"Comment", K::Comment, {2}},
    {"Error", K::Error, {1}},
    {"Identifier", K::Identifier, {8}},
    {"Number", K::Number, {3}},
    {"Reserved Word", K::Keyword, {4}},
    {"Space", K::Space, {0}},
    {"String", K::String, {5, 6, 11, 12, 13}},
    {"Symbol", K::Symbol, {7}},
    {"Variable", K::Variable, {9, 10}},
};

const std::vector<TStyleGroup> FlagshipGroups{
    {"Comment", K::Comment, {1, 2, 3, 4, 5, 6, 22, 23}},
    {"Constant", K::Other, {18}},
    {"Date", K::Other, {16}},
    {"Disabled Code", K::Comment, {20}},
    {"Identifier", K::Identifier, {15, 30}},
    {"Number", K::Number, {11, 26}},
    {"Preprocessor", K::Preprocessor, {13, 28}},
    {"Reserved Word", K::Keyword, {7, 8, 9, 10, 24, 25}},
    {"Space", K::Space, {0, 21}},
    {"String", K::String, {12, 17, 27, 31}},
    {"Symbol", K::Symbol, {14, 19, 29}},
};

const std::vector<TStyleGroup> InnoGroups{
    {"Comment", K::Comment, {1, 7}},
    {"Constant", K::Variable, {6}},
    {"Identifier", K::Identifier, {12}},
    {"Key", K::Keyword, {2}},
    {"Parameter", K::Keyword, {3}},
    {"Preprocessor", K::Preprocessor, {5}},
    {"Reserved Word", K::Keyword, {8, 9}},
    {"Section", K::Keyword, {4}},
    {"Space", K::Space, {0}},
    {"String", K::String, {10, 11}},
};

const std::vector<TStyleGroup> StGroups{
    {"Comment", K::Comment, {1, 2}},
    {"Date Time", K::Number, {16}},
    {"Function", K::Keyword, {5, 6}},
    {"Identifier", K::Identifier, {15}},
    {"Number", K::Number, {7, 8}},
    {"Pragma", K::Preprocessor, {9, 18}},
    {"Reserved Word", K::Keyword, {3}},
    {"Space", K::Space, {0}},
    {"String", K::String, {11, 12, 13, 14}},
    {"Symbol", K::Symbol, {10}},
    {"Type", K::Keyword, {4}},
    {"Variable", K::Variable, {17}},
};

const std::vector<TStyleGroup> CobolGroups{
    {"Area A Word", K::Keyword, {5}},
    {"Comment", K::Comment, {1, 2, 3}},
    {"Extended Word", K::Keyword, {8}},
    {"Identifier", K::Identifier, {11}},
    {"Number", K::Number, {4}},
    {"Preprocessor", K::Preprocessor, {9}},
    {"Reserved Word", K::Keyword, {16}},
    {"Space", K::Space, {0}},
    {"String", K::String, {6, 7}},
    {"Symbol", K::Symbol, {10}},
};

const std::vector<TStyleGroup> ModulaGroups{
    {"Character", K::String, {11, 12}},
    {"Comment", K::Comment, {1, 2, 3}},
    {"Number", K::Number, {6, 7, 8}},
    {"Pragma", K::Preprocessor, {14, 15}},
    {"Procedure", K::Identifier, {13}},
    {"Reserved Word", K::Keyword, {4}},
    {"Standard Identifier", K::Keyword, {5}},
    {"Space", K::Space, {0}},
    {"String", K::String, {9, 10, 17}},
    {"Symbol", K::Symbol, {16}},
};

const std::vector<TStyleGroup> SmlGroups{
    {"Character", K::String, {9}},
    {"Comment", K::Comment, {12, 13, 14, 15}},
    {"Identifier", K::Identifier, {1, 2}},
    {"Number", K::Number, {8}},
    {"Reserved Word", K::Keyword, {3}},
    {"Secondary Word", K::Keyword, {4, 5}},
    {"Space", K::Space, {0}},
    {"String", K::String, {11}},
    {"Symbol", K::Symbol, {7}},
};

const std::vector<TStyleGroup> HaskellGroups{
    {"Character", K::String, {5}},
    {"Class", K::Identifier, {6, 8, 9, 12}},
    {"Comment", K::Comment, {13, 14, 15, 16, 21}},
    {"Identifier", K::Identifier, {1}},
    {"Import", K::Keyword, {7, 10}},
    {"Number", K::Number, {3}},
    {"Pragma", K::Preprocessor, {17, 18}},
    {"Reserved Word", K::Keyword, {2}},
    {"Space", K::Space, {0}},
    {"String", K::String, {4, 19}},
    {"Symbol", K::Symbol, {11, 20}},
};

const std::vector<TStyleGroup> HypertextGroups{
    {"Attribute", K::Identifier, {3}},
    {"CDATA", K::String, {17}},
    {"Comment", K::Comment, {9, 20, 29, 30}},
    {"Entity", K::Other, {10, 28}},
    {"Number", K::Number, {5}},
    {"Processing Instruction", K::Preprocessor, {12, 13, 15, 16, 18}},
    {"SGML", K::Keyword, {21, 22, 23, 26, 27, 31}},
    {"Space", K::Space, {0}},
    {"String", K::String, {6, 7, 19, 24, 25}},
    {"Symbol", K::Symbol, {8}},
    {"Tag", K::Keyword, {1, 11}},
    {"Unknown Attribute", K::Identifier, {4}},
    {"Unknown Tag", K::Other, {2}},
    {"Script", K::Space, {14, 40, 41, 55, 56, 70, 71, 80, 81, 90, 91, 105, 106, 118}},
    {"Script Comment", K::Comment, {42, 43, 44, 57, 58, 59, 72, 82, 92, 107, 124, 125}},
    {"Script Identifier", K::Identifier, {46, 61, 76, 86, 99, 100, 102, 114, 115, 117}},
    {"Script Number", K::Number, {45, 60, 73, 83, 93, 108, 122}},
    {"Script Reserved Word", K::Keyword, {47, 62, 74, 84, 96, 111, 121}},
    {"Script String", K::String, {48, 49, 51, 52, 63, 64, 66, 67, 75, 77, 85, 87, 94, 95, 97, 98,
                                   109, 110, 112, 113, 119, 120, 126}},
    {"Script Symbol", K::Symbol, {50, 65, 101, 116, 127}},
    {"Script Variable", K::Variable, {104, 123}},
};

// The PHP styles of the HTML lexer, for PHP blocks inside other languages.
const std::vector<TStyleGroup> PhpGroups{
    {"Comment", K::Comment, {124, 125}},
    {"Number", K::Number, {122}},
    {"Reserved Word", K::Keyword, {121}},
    {"Space", K::Space, {118}},
    {"String", K::String, {119, 120, 126}},
    {"Symbol", K::Symbol, {127}},
    {"Tag", K::Preprocessor, {18}},
    {"Variable", K::Variable, {104, 123}},
};

const std::map<std::string, const std::vector<TStyleGroup>*> ScintillaGroups{
    {"cpp", &CppGroups},         {"cppnocase", &CppGroups},     {"python", &PythonGroups},
    {"perl", &PerlGroups},       {"sql", &SqlGroups},           {"vb", &BasicGroups},
    {"vbscript", &BasicGroups},  {"props", &PropsGroups},       {"batch", &BatchGroups},
    {"latex", &LatexGroups},     {"pascal", &PascalGroups},     {"ruby", &RubyGroups},
    {"eiffel", &EiffelGroups},   {"tcl", &TclGroups},           {"fortran", &FortranGroups},
    {"f77", &FortranGroups},     {"css", &CssGroups},           {"abl", &AblGroups},
    {"baan", &BaanGroups},       {"asm", &AsmGroups},           {"kix", &KixGroups},
    {"bash", &BashGroups},       {"flagship", &FlagshipGroups}, {"inno", &InnoGroups},
    {"fcST", &StGroups},         {"COBOL", &CobolGroups},       {"modula", &ModulaGroups},
    {"SML", &SmlGroups},         {"haskell", &HaskellGroups},   {"hypertext", &HypertextGroups},
    {"xml", &HypertextGroups},   {"phpscript", &PhpGroups},
};

// C-family lexer settings: no greying of inactive #if branches (it would add
// styles above 63 the attributes do not cover).
const std::vector<TLexerProperty> CppProperties{
    {"lexer.cpp.track.preprocessor", "0"},
    {"lexer.cpp.update.preprocessor", "0"},
};

// The keywords of pages and style sheets; the words of a newer version are
// handed to the lexer when the language is set to that version.
const std::vector<TKeywordSet> HtmlKeywords{
    {0, HtmlElements}, {0, Html5Elements, "HTML5"}, {1, JavaScriptKeywords}, {4, PhpKeywords}};

const std::vector<TKeywordSet> CssKeywords{
    {0, CssProperties},           {1, CssPseudoClasses},         {1, Css3PseudoClasses, "CSS3"},
    {3, Css3Properties, "CSS3"}, {4, Css3PseudoElements, "CSS3"},
};

const char* const WebSettingsHtml5 = "HTML5";
const char* const WebSettingsCss3 = "CSS3";

// The default look of each kind of attribute; themes overwrite it per
// language and attribute.
struct TKindLook {
    TAttributeKind Kind;
    TAttributeLook Look;
};

using L = TAttributeLook;

const TKindLook DefaultLooks[] = {
    {K::Space, {}},
    {K::Comment, {.Foreground = 0x008000, .Style = L::Italic}},
    {K::Keyword, {.Foreground = 0x800000, .Style = L::Bold}},
    {K::String, {.Foreground = 0x1515A3}},
    {K::Number, {.Foreground = 0x588609}},
    {K::Symbol, {}},
    {K::Identifier, {}},
    {K::Preprocessor, {.Foreground = 0x008080}},
    {K::Variable, {.Foreground = 0x800080}},
    {K::Link, {.Foreground = 0xFF0000, .Style = L::Underline}},
    {K::Error, {.Foreground = 0x0000FF}},
    {K::Other, {.Foreground = 0x004080}},
};

} // namespace

const std::vector<TSyntaxLanguage>& SyntaxCatalogue()
{
    using O = TAttributeOverride;
    static const std::vector<TSyntaxLanguage> catalogue{
        {.ComponentName = "Cpp",
         .LanguageName = "CandCPlusPlus",
         .FriendlyName = "C/C++",
         .FilterDescription = "C/C++ Files",
         .FilterPatterns = "*.c;*.cpp;*.cc;*.h;*.hpp;*.hh;*.cxx;*.hxx;*.cu",
         .LexerName = "cpp",
         .Keywords = {{0, CppKeywords}},
         .Properties = CppProperties},
        {.ComponentName = "Eiffel",
         .LanguageName = "Eiffel",
         .FriendlyName = "Eiffel",
         .FilterDescription = "Eiffel",
         .FilterPatterns = "*.e;*.ace",
         .LexerName = "eiffel",
         .Keywords = {{0, EiffelKeywords}}},
        {.ComponentName = "Fortran",
         .LanguageName = "Fortran",
         .FriendlyName = "Fortran",
         .FilterDescription = "Fortran Files",
         .FilterPatterns = "*.for",
         .LexerName = "f77",
         .Keywords = {{0, FortranKeywords}}},
        {.ComponentName = "Java",
         .LanguageName = "Java",
         .FriendlyName = "Java",
         .FilterDescription = "Java Files",
         .FilterPatterns = "*.java",
         .LexerName = "cpp",
         .Keywords = {{0, JavaKeywords}},
         .Properties = CppProperties},
        {.ComponentName = "M3",
         .LanguageName = "Modula3",
         .FriendlyName = "Modula 3",
         .FilterDescription = "Modula-3 Files",
         .FilterPatterns = "*.m3",
         .LexerName = "modula",
         .Keywords = {{0, ModulaKeywords}, {1, ModulaReserved}}},
        {.ComponentName = "Pas",
         .LanguageName = "ObjectPascal",
         .FriendlyName = "Object Pascal",
         .FilterDescription = "Pascal Files",
         .FilterPatterns = "*.pas;*.pp;*.dpr;*.dpk;*.inc",
         .LexerName = "pascal",
         .Keywords = {{0, PascalKeywords}},
         .AttributeSettings = {{"Comment", O::GreyForeground}}},
        {.ComponentName = "VB",
         .LanguageName = "VisualBasic",
         .FriendlyName = "Visual Basic",
         .FilterDescription = "Visual Basic Files",
         .FilterPatterns = "*.bas",
         .LexerName = "vb",
         .Keywords = {{0, VbKeywords}}},
        {.ComponentName = "Cobol",
         .LanguageName = "COBOL",
         .FriendlyName = "COBOL",
         .FilterDescription = "COBOL Files",
         .FilterPatterns = "*.cbl;*.cob",
         .LexerName = "COBOL",
         .Keywords = {{0, CobolAKeywords}, {1, CobolBKeywords}},
         .Settings = {{"AreaAStartPos", "7"}, {"AreaBStartPos", "11"}, {"CodeEndPos", "71"}}},
        {.ComponentName = "CS",
         .LanguageName = "CSharp",
         .FriendlyName = "C#",
         .FilterDescription = "C# Files",
         .FilterPatterns = "*.cs",
         .LexerName = "cpp",
         .Keywords = {{0, CSharpKeywords}},
         .Properties = CppProperties},
        {.ComponentName = "VBScript",
         .LanguageName = "MS-VBScript",
         .FriendlyName = "MS VBScript",
         .FilterDescription = "VBScript Files",
         .FilterPatterns = "*.vbs",
         .LexerName = "vbscript",
         .Keywords = {{0, VbScriptKeywords}}},
        {.ComponentName = "Vrml97",
         .LanguageName = "Vrml97",
         .FriendlyName = "Vrml97",
         .FilterDescription = "Vrml97/X3D World",
         .FilterPatterns = "*.wrl;*.wrml;*.vrl;*.vrml;*.x3d",
         .Rules = &Vrml97Rules},
        {.ComponentName = "AWK",
         .LanguageName = "AWK",
         .FriendlyName = "AWK",
         .FilterDescription = "AWK Scripts",
         .FilterPatterns = "*.awk",
         .Rules = &AwkRules},
        {.ComponentName = "Bat",
         .LanguageName = "MS-DOS_Batch",
         .FriendlyName = "MS-DOS Batch",
         .FilterDescription = "MS-DOS Batch Files",
         .FilterPatterns = "*.bat;*.cmd",
         .LexerName = "batch",
         .Keywords = {{0, BatchKeywords}}},
        {.ComponentName = "Kix",
         .LanguageName = "KiXtart",
         .FriendlyName = "KiXtart",
         .FilterDescription = "KiXtart Scripts",
         .FilterPatterns = "*.kix",
         .LexerName = "kix",
         .Keywords = {{0, KixKeywords}, {1, KixFunctions}, {2, KixMacros}}},
        {.ComponentName = "Perl",
         .LanguageName = "Perl",
         .FriendlyName = "Perl",
         .FilterDescription = "Perl Files",
         .FilterPatterns = "*.pl;*.pm;*.cgi",
         .LexerName = "perl",
         .Keywords = {{0, PerlKeywords}}},
        {.ComponentName = "Python",
         .LanguageName = "Python",
         .FriendlyName = "Python",
         .FilterDescription = "Python Files",
         .FilterPatterns = "*.py",
         .LexerName = "python",
         .Keywords = {{0, PythonKeywords}}},
        {.ComponentName = "TclTk",
         .LanguageName = "TclTk",
         .FriendlyName = "Tcl/Tk",
         .FilterDescription = "Tcl/Tk Files",
         .FilterPatterns = "*.tcl",
         .LexerName = "tcl",
         .Keywords = {{0, TclKeywords}, {1, TkKeywords}},
         .AttributeSettings = {{"Option", O::NoColours}, {"Variable", O::NoColours}}},
        {.ComponentName = "GWScript",
         .LanguageName = "GW-TEL",
         .FriendlyName = "GW-TEL",
         .FilterDescription = "GW-TEL Scripts",
         .FilterPatterns = "*.gws",
         .Rules = &GwTelRules},
        {.ComponentName = "Ruby",
         .LanguageName = "Ruby",
         .FriendlyName = "Ruby",
         .FilterDescription = "Ruby Files",
         .FilterPatterns = "*.rb;*.rbw",
         .LexerName = "ruby",
         .Keywords = {{0, RubyKeywords}}},
        {.ComponentName = "UNIXShellScript",
         .LanguageName = "UNIXShellScript",
         .FriendlyName = "UNIX Shell Script",
         .FilterDescription = "UNIX Shell Scripts",
         .FilterPatterns = "*.sh",
         .LexerName = "bash",
         .Keywords = {{0, BashKeywords}}},
        {.ComponentName = "CAC",
         .LanguageName = "CA-Clipper",
         .FriendlyName = "CA-Clipper",
         .FilterDescription = "CA-Clipper Files",
         .FilterPatterns = "*.prg;*.ch;*.inc",
         .LexerName = "flagship",
         .Keywords = {{0, ClipperKeywords}}},
        {.ComponentName = "Cache",
         .LanguageName = "CacheObjectScript",
         .FriendlyName = "Cache Object Script",
         .FilterDescription = "Cache Files",
         .FilterPatterns = "*.mac;*.inc;*.int",
         .Rules = &CacheRules},
        {.ComponentName = "Foxpro",
         .LanguageName = "Foxpro",
         .FriendlyName = "Foxpro",
         .FilterDescription = "Foxpro Files",
         .FilterPatterns = "*.prg",
         .LexerName = "flagship",
         .Keywords = {{0, FoxproKeywords}}},
        {.ComponentName = "SQL",
         .LanguageName = "SQL",
         .FriendlyName = "SQL",
         .FilterDescription = "SQL Files",
         .FilterPatterns = "*.sql",
         .LexerName = "sql",
         .Keywords = {{0, SqlKeywords}}},
        {.ComponentName = "SDD",
         .LanguageName = "SemantaDataDictionary",
         .FriendlyName = "Semanta Data Dictionary",
         .FilterDescription = "Semanta DD Files",
         .FilterPatterns = "*.sdd",
         .Rules = &SddRules},
        {.ComponentName = "ADSP21xx",
         .LanguageName = "ADSP21xx",
         .FriendlyName = "ADSP21xx",
         .FilterDescription = "DSP Files",
         .FilterPatterns = "*.dsp;*.inc",
         .Rules = &Adsp21xxRules},
        {.ComponentName = "Asmm",
         .LanguageName = "x86Assembly",
         .FriendlyName = "x86 Assembly",
         .FilterDescription = "x86 Assembly Files",
         .FilterPatterns = "*.asm",
         .LexerName = "asm",
         .Keywords = {{0, AsmInstructions}, {1, AsmFpu}, {2, AsmRegisters}, {3, AsmDirectives}}},
        {.ComponentName = "HC11",
         .LanguageName = "68HC11_Assembler",
         .FriendlyName = "68HC11 Assembler",
         .FilterDescription = "68HC11 Assembler Files",
         .FilterPatterns = "*.hc11;*.asm;*.asc",
         .Rules = &Hc11Rules},
        {.ComponentName = "HP48",
         .LanguageName = "HP48",
         .FriendlyName = "HP48",
         .FilterDescription = "HP48 Files",
         .FilterPatterns = "*.s;*.sou;*.a;*.hp",
         .Rules = &Hp48Rules,
         .Settings = {{"StartingRange", "RPL"}}},
        {.ComponentName = "ST",
         .LanguageName = "StructuredText",
         .FriendlyName = "Structured Text",
         .FilterDescription = "Structured Text Files",
         .FilterPatterns = "*.st",
         .LexerName = "fcST",
         .Keywords = {{0, StKeywords}, {1, StTypes}}},
        {.ComponentName = "Dml",
         .LanguageName = "Gembase",
         .FriendlyName = "Gembase",
         .FilterDescription = "GEMBASE Files",
         .FilterPatterns = "*.dml;*.gem",
         .Rules = &GembaseRules},
        {.ComponentName = "Modelica",
         .LanguageName = "Modelica",
         .FriendlyName = "Modelica",
         .FilterDescription = "Modelica Files",
         .FilterPatterns = "*.mo",
         .Rules = &ModelicaRules},
        {.ComponentName = "SML",
         .LanguageName = "StandardML",
         .FriendlyName = "Standard ML",
         .FilterDescription = "Standard ML Files",
         .FilterPatterns = "*.sml",
         .LexerName = "SML",
         .Keywords = {{0, SmlKeywords}}},
        {.ComponentName = "Dfm",
         .LanguageName = "BorlandForms",
         .FriendlyName = "Borland Forms",
         .FilterDescription = "Borland Form Files",
         .FilterPatterns = "*.dfm;*.xfm",
         .Rules = &DfmRules},
        {.ComponentName = "Ini",
         .LanguageName = "INI",
         .FriendlyName = "INI",
         .FilterDescription = "INI Files",
         .FilterPatterns = "*.ini",
         .LexerName = "props",
         .AttributeSettings = {{"Comment", O::GreyForeground}, {"Section", O::BlueForeground}}},
        {.ComponentName = "Inno",
         .LanguageName = "InnoSetupScript",
         .FriendlyName = "Inno Setup Script",
         .FilterDescription = "Inno Setup Scripts",
         .FilterPatterns = "*.iss",
         .LexerName = "inno",
         .Keywords = {{0, InnoSections}, {1, InnoKeywords}, {2, InnoParameters}, {3, InnoPreprocessor}, {4, InnoPascal}}},
        {.ComponentName = "Baan",
         .LanguageName = "Baan_4GL",
         .FriendlyName = "Baan 4GL",
         .FilterDescription = "Baan 4GL Files",
         .FilterPatterns = "*.cln",
         .LexerName = "baan",
         .Keywords = {{0, BaanKeywords}}},
        {.ComponentName = "Galaxy",
         .LanguageName = "Galaxy",
         .FriendlyName = "Galaxy",
         .FilterDescription = "Galaxy Files",
         .FilterPatterns = "*.gtv;*.galrep",
         .ProgramFilter = true,
         .Rules = &GalaxyRules},
        {.ComponentName = "Progress",
         .LanguageName = "Progress",
         .FriendlyName = "Progress",
         .FilterDescription = "Progress Files",
         .FilterPatterns = "*.w;*.p;*.i",
         .LexerName = "abl",
         .Keywords = {{0, AblKeywords}}},
        {.ComponentName = "Msg",
         .LanguageName = "SynGen_Msg",
         .FriendlyName = "SynGen Msg",
         .FilterDescription = "Msg Files",
         .FilterPatterns = "*.msg",
         .Rules = &MsgRules},
        {.ComponentName = "Idl",
         .LanguageName = "CORBA_IDL",
         .FriendlyName = "CORBA IDL",
         .FilterDescription = "CORBA IDL Files",
         .FilterPatterns = "*.idl",
         .LexerName = "cpp",
         .Keywords = {{0, IdlKeywords}},
         .Properties = CppProperties},
        {.ComponentName = "Unreal",
         .LanguageName = "Unreal",
         .FriendlyName = "Unreal",
         .FilterDescription = "C/C++ Files",
         .FilterPatterns = "*.c;*.cpp;*.cc;*.h;*.hpp;*.hh;*.cxx;*.hxx;*.cu",
         .LexerName = "cppnocase",
         .Keywords = {{0, UnrealKeywords}},
         .Properties = CppProperties},
        {.ComponentName = "CPM",
         .LanguageName = "COAS_Product_Manager_Report",
         .FriendlyName = "COAS Product Manager Report",
         .FilterDescription = "CPM Reports",
         .FilterPatterns = "*.rdf;*.rif;*.rmf;*.rxf",
         .Rules = &CpmRules},
        {.ComponentName = "TeX",
         .LanguageName = "TeX",
         .FriendlyName = "TeX",
         .FilterDescription = "TeX Files",
         .FilterPatterns = "*.tex",
         .LexerName = "latex"},
        {.ComponentName = "Haskell",
         .LanguageName = "Haskell",
         .FriendlyName = "Haskell",
         .FilterDescription = "Haskell Files",
         .FilterPatterns = "*.hs;*.lhs",
         .LexerName = "haskell",
         .Keywords = {{0, HaskellKeywords}}},
        {.ComponentName = "LDR",
         .LanguageName = "LEGO_LDraw",
         .FriendlyName = "LEGO LDraw",
         .FilterDescription = "LEGO LDraw Files",
         .FilterPatterns = "*.ldr",
         .Rules = &LDrawRules},
        {.ComponentName = "PlainText",
         .LanguageName = "URI",
         .FriendlyName = "Plain Text",
         .FilterDescription = "Text files",
         .FilterPatterns = "*.txt",
         .ProgramFilter = true,
         .Rules = &PlainTextRules,
         .AttributeSettings = {{"URL", O::NotUnderlined}, {"Mail", O::NotUnderlined}}},
        {.ComponentName = "DOT",
         .LanguageName = "DOT_Graph_Drawing_Description_language",
         .FriendlyName = "DOT Graph Drawing Description language",
         .FilterDescription = "DOT Graph Drawing Description",
         .FilterPatterns = "*.dot",
         .Rules = &DotRules},
        {.ComponentName = "RC",
         .LanguageName = "Resource",
         .FriendlyName = "Resource",
         .FilterDescription = "Resource Files",
         .FilterPatterns = "*.rc",
         .LexerName = "cppnocase",
         .Keywords = {{0, RcKeywords}},
         .Properties = CppProperties},
        {.ComponentName = "HTML",
         .LanguageName = "HTML",
         .FriendlyName = "HTML",
         .FilterDescription = "HTML Documents",
         .FilterPatterns = "*.htm;*.html",
         .ProgramFilter = true,
         .LexerName = "hypertext",
         .Keywords = HtmlKeywords,
         .Settings = {{"HtmlVersion", WebSettingsHtml5}, {"CssVersion", WebSettingsCss3}}},
        {.ComponentName = "XML",
         .LanguageName = "XML",
         .FriendlyName = "XML",
         .FilterDescription = "XML Files",
         .FilterPatterns = "*.xml;*.xsd;*.xsl;*.xslt;*.dtd",
         .ProgramFilter = true,
         .LexerName = "xml",
         .Keywords = {{4, PhpKeywords}},
         .Properties = {{"lexer.xml.allow.scripts", "1"}},
         .Settings = {{"HtmlVersion", WebSettingsHtml5}, {"CssVersion", WebSettingsCss3}, {"PhpShortOpenTag", "1"}}},
        {.ComponentName = "JScript",
         .LanguageName = "JavaScript",
         .FriendlyName = "JavaScript",
         .FilterDescription = "Javascript Files",
         .FilterPatterns = "*.js",
         .ProgramFilter = true,
         .LexerName = "cpp",
         .Keywords = {{0, JavaScriptKeywords}},
         .Properties = CppProperties,
         .Settings = {{"HtmlVersion", WebSettingsHtml5}, {"CssVersion", WebSettingsCss3}, {"PhpEmbedded", "1"}}},
        {.ComponentName = "WML",
         .LanguageName = "WML",
         .FriendlyName = "WML",
         .FilterDescription = "WML Files",
         .FilterPatterns = "*.wml",
         .ProgramFilter = true,
         .LexerName = "hypertext",
         .Keywords = {{0, WmlElements}, {1, JavaScriptKeywords}},
         .Settings = {{"HtmlVersion", WebSettingsHtml5}, {"CssVersion", WebSettingsCss3}}},
        {.ComponentName = "CSS",
         .LanguageName = "CSS",
         .FriendlyName = "Cascading Style Sheet",
         .FilterDescription = "Cascading Stylesheets",
         .FilterPatterns = "*.css",
         .ProgramFilter = true,
         .LexerName = "css",
         .Keywords = CssKeywords,
         .Settings = {{"HtmlVersion", WebSettingsHtml5}, {"CssVersion", WebSettingsCss3}, {"PhpEmbedded", "1"}}},
        {.ComponentName = "Smarty",
         .LanguageName = "Smarty",
         .FriendlyName = "Smarty templates",
         .FilterDescription = "Smarty templates",
         .FilterPatterns = "*.tpl",
         .ProgramFilter = true,
         .LexerName = "hypertext",
         .Keywords = HtmlKeywords,
         .Settings = {{"HtmlVersion", WebSettingsHtml5}, {"CssVersion", WebSettingsCss3}, {"SmartyLeftDelimiter", "{"}, {"SmartyRightDelimiter", "}"}}},
        {.ComponentName = "PHP",
         .LanguageName = "PHP",
         .FriendlyName = "PHP",
         .FilterDescription = "PHP Files",
         .FilterPatterns = "*.php;*.php3;*.phtml;*.inc",
         .ProgramFilter = true,
         .LexerName = "hypertext",
         .Keywords = HtmlKeywords,
         .Settings = {{"HtmlVersion", WebSettingsHtml5}, {"CssVersion", WebSettingsCss3}}},
    };
    return catalogue;
}

std::vector<TKeywordList> KeywordLists(const std::vector<TKeywordSet>& sets, const TSyntaxLanguage& language)
{
    auto setting = [&language](const char* name) -> std::string {
        for (const auto& [key, value] : language.Settings)
            if (std::strcmp(key, name) == 0)
                return value;
        return std::string();
    };
    const std::string html = setting("HtmlVersion");
    const std::string css = setting("CssVersion");
    std::vector<TKeywordList> lists;
    for (const TKeywordSet& set : sets) {
        if (set.Version && set.Version != html && set.Version != css)
            continue;
        auto same = std::find_if(lists.begin(), lists.end(), [&set](const TKeywordList& list) {
            return list.Index == set.Index;
        });
        if (same == lists.end())
            lists.push_back({set.Index, set.Words});
        else
            same->Words += std::string(" ") + set.Words;
    }
    return lists;
}

const TSyntaxLanguage* SyntaxLanguageOf(const char* componentName)
{
    for (const TSyntaxLanguage& language : SyntaxCatalogue())
        if (std::strcmp(language.ComponentName, componentName) == 0)
            return &language;
    return nullptr;
}

const std::vector<TStyleGroup>& ScintillaStyleGroups(const char* lexerName)
{
    static const std::vector<TStyleGroup> none;
    const auto it = ScintillaGroups.find(lexerName ? lexerName : "");
    return it == ScintillaGroups.end() ? none : *it->second;
}

const TAttributeLook& DefaultLook(TAttributeKind kind)
{
    static const TAttributeLook none;
    for (const TKindLook& look : DefaultLooks)
        if (look.Kind == kind)
            return look.Look;
    return none;
}
