// The host's clock.
unsigned host_ticks(void)
{
    return 0;
}
