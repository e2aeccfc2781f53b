/* The module's exported entry points, as the host calls them. The engine
 * handle is the host's open database session (a talix::db::Connection); the
 * module works on it and never closes it. */
#ifndef TALIX_MODULE_H
#define TALIX_MODULE_H

#ifdef __cplusplus
extern "C" {
#endif

#if defined(TALIX_MODULE_BUILD)
#define TALIX_EXPORT __attribute__((visibility("default")))
#else
#define TALIX_EXPORT
#endif

typedef struct TalixEngineHandle TalixEngineHandle;

/* The first and third arguments are accepted and ignored. */
TALIX_EXPORT void DBSync(void *unused1, TalixEngineHandle *handle, void *unused3);
/* modal: 1 returns when the window has closed, 0 as soon as it is shown. */
TALIX_EXPORT void Ex_F_BoletimDevolucaoFinanceira(void *unused, unsigned char modal);
/* The payable title list on its own, modal or not as above. */
TALIX_EXPORT void Ex_F_Titulo_Pagar(void *unused, unsigned char modal);
/* The bank registry on its own, modal or not as above. */
TALIX_EXPORT void Ex_F_Banco(void *unused, unsigned char modal);
TALIX_EXPORT void LibExit(void);

/* For tests that drive the library as the host does: its own message service
 * and modal hook (the library keeps its own copy of the platform), and its data
 * module. Each install returns the previous one. */
typedef struct TalixTestHooks {
    void *(*installMessageService)(void *service);
    void *(*installModalHook)(void *hook);
    void *(*dataModule)(void);
} TalixTestHooks;
TALIX_EXPORT TalixTestHooks *TalixModuleTestHooks(void);

#ifdef __cplusplus
}
#endif

#endif
