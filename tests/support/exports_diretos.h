#pragma once
// The ten exports called in the test's own process, with the argument structs of host.h. Unlike
// the host's road through the shared library, the library state here sees the clock and the
// regional settings a test pins, so records that carry the date and time can be compared whole.

#include <string>

#include "api/library.h"
#include "support/host.h"

namespace tavro::teste {

inline std::u16string Resposta(const char16_t* r) { return r ? std::u16string(r) : std::u16string(); }

inline std::u16string DefineBancoDireto(const char* tipo, const char* orientacao = "", int32_t tamanhoMaximo = 0) {
  return Resposta(api::BOL_Banco(tipo, "", orientacao, tamanhoMaximo, 0, 0));
}

inline std::u16string DefineCedenteDireto(const Host::Beneficiario& c) {
  return Resposta(api::BOL_Cedente(c.Agencia.c_str(), c.AgenciaDigito.c_str(), c.Bairro.c_str(),
                                   c.CaracTitulo.c_str(), c.CEP.c_str(), c.Cidade.c_str(), c.CNPJCPF.c_str(),
                                   c.CodigoCedente.c_str(), c.CodigoTransmissao.c_str(), c.Complemento.c_str(),
                                   c.Conta.c_str(), c.ContaDigito.c_str(), c.Convenio.c_str(),
                                   c.Logradouro.c_str(), c.Modalidade.c_str(), c.Nome.c_str(),
                                   c.NumeroRes.c_str(), c.ResponEmissao.c_str(), c.Telefone.c_str(),
                                   c.TipoCarteira.c_str(), c.TipoInscricao.c_str(), c.UF.c_str()));
}

inline std::u16string DefineBoletoDireto(const Host::Opcoes& o) {
  return Resposta(api::BOL_Boleto(o.DataArquivo.c_str(), o.DataCreditoLanc.c_str(), o.DirArqRemessa.c_str(),
                                  o.DirArqRetorno.c_str(), o.ImprimirMensagemPadrao.c_str(),
                                  o.LayoutRemessa.c_str(), o.LeCedenteRetorno.c_str(), o.NomeArqRemessa.c_str(),
                                  o.NomeArqRetorno.c_str(), o.DiretorioLogo.c_str(), o.NumeroArquivo));
}

inline std::u16string NovoTituloDireto(const Host::Titulo& t) {
  return Resposta(api::BOL_NovoTitulo(
      t.DataDocumento.c_str(), t.Vencimento.c_str(), t.NumeroDocumento.c_str(), t.EspecieDoc.c_str(),
      t.Aceite.c_str(), t.DataProcessamento.c_str(), t.Carteira.c_str(), t.NossoNumero.c_str(),
      t.SacadoNome.c_str(), t.SacadoCNPJCPF.c_str(), t.SacadoLogradouro.c_str(), t.SacadoNumero.c_str(),
      t.SacadoBairro.c_str(), t.SacadoCidade.c_str(), t.SacadoUF.c_str(), t.SacadoCEP.c_str(),
      t.LocalPagamento.c_str(), t.DataMoraJuros.c_str(), t.DataDesconto.c_str(), t.DataAbatimento.c_str(),
      t.DataProtesto.c_str(), t.Mensagem.c_str(), t.OcorrenciaOriginal.c_str(), t.Instrucao1.c_str(),
      t.Instrucao2.c_str(), t.TipoPessoa.c_str(), t.DataMulta.c_str(), t.ValorDocumento, t.ValorMoraJuros,
      t.ValorDesconto, t.ValorAbatimento, t.PercentualMulta));
}

}  // namespace tavro::teste
