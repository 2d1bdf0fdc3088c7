/* Preloaded into GUI test processes: keeps dynamically loaded modules (the GL
 * driver) mapped until exit, so that leak reports can name their module and the
 * system-library suppressions apply. */
int dlclose(void* handle)
{
    (void)handle;
    return 0;
}
